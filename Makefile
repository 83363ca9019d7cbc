# The two commands of the README, and the builds behind them.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
RELEASE_BUILD ?= build-release
FUZZ_BUILD  ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)
# Warnings are errors where CI runs (it sets CI=true), warnings elsewhere.
WERROR      ?= $(if $(CI),ON,OFF)

.PHONY: all deps build check test test-asan test-clang check-format format demo bench clean \
	package check-deb fuzz

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOBETRACKER_WERROR=$(WERROR)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Every test again, the windows (offscreen) and the programs in child processes
# included, under AddressSanitizer and UndefinedBehaviorSanitizer. Configured
# each time, so an older build folder gets these options too.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DLOBETRACKER_WITH_QT=ON -DLOBETRACKER_SANITIZE=ON -DLOBETRACKER_BENCH=OFF \
	    -DLOBETRACKER_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	. scripts/runtime-dir.sh && cd $(ASAN_BUILD) && \
	    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A second compiler sees what the first one misses: clang builds everything and
# runs all but the end-to-end tests.
test-clang:
	@scripts/install-deps.sh --clang
	CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLOBETRACKER_BENCH=OFF -DLOBETRACKER_WERROR=$(WERROR)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	. scripts/runtime-dir.sh && cd $(CLANG_BUILD) && \
	    QT_QPA_PLATFORM=offscreen ctest -LE e2e --output-on-failure -j $(JOBS)

# Every reader of outside input under libFuzzer (clang, ASan, UBSan) for
# FUZZ_SECONDS each; fails on any crash, hang, leak or broken round trip.
fuzz:
	@scripts/install-deps.sh --fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DLOBETRACKER_FUZZ=ON -DLOBETRACKER_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Lines changed since .ci/format-base must follow .clang-format; format lays them out.
check-format:
	@scripts/check-format.sh

format:
	@scripts/check-format.sh --fix

# Everything but the real-time end-to-end tests: seconds, for while you work.
check: build
	. scripts/runtime-dir.sh && cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -LE e2e -j $(JOBS)

test: build
	. scripts/runtime-dir.sh && cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

demo: build
	@scripts/demo.sh $(BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The .deb, from a Release build of the three programs and their man pages
# only: installing does not wait for the tests to build. -O2 as Debian builds
# its packages (GCC 12's -O3 also warns falsely of overlapping copies).
package:
	@scripts/install-deps.sh --packaging
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOBETRACKER_BENCH=OFF \
	    '-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG' \
	    -DLOBETRACKER_MAN_PAGES=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
	    -DLOBETRACKER_WERROR=$(WERROR)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) \
	    --target lobetracker lobetracker-cli lobetracker-sim man_pages
	cd $(RELEASE_BUILD) && cpack -G DEB

# Installs the .deb on a fresh Debian 12 chroot, runs it and removes it (slow
# the first time: debootstrap; as root, or through sudo).
check-deb: package
	@scripts/check-deb.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(RELEASE_BUILD) $(FUZZ_BUILD)
