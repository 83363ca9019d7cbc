#!/usr/bin/env bash
# Installs the Debian packages that building, testing and the demo need,
# only those that are missing. --screenshots adds what scripts/screenshot.sh needs
# (and pdftoppm, to look at a printed page), --clang the compiler of
# `make test-clang`, --fuzz that compiler with its libFuzzer for `make fuzz`,
# --format the layout check of CI, --packaging what `make package` and
# `make check-deb` need.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-serialport-dev libgl-dev zlib1g-dev
    xvfb xauth socat fonts-dejavu-core
)

for extra in "$@"; do
    case "$extra" in
        # Screenshots of the window under Xvfb want a window manager and a grabber.
        # poppler-utils turns a printed PDF into a picture to look at (pdftoppm).
        --screenshots) packages+=(openbox imagemagick xdotool poppler-utils) ;;
        # The second compiler of `make test-clang`.
        --clang) packages+=(clang) ;;
        # libFuzzer and the sanitizer runtimes come with compiler-rt, which clang
        # only recommends.
        --fuzz) packages+=(clang libclang-rt-14-dev) ;;
        # `make format` and `make check-format`.
        --format) packages+=(clang-format git) ;;
        # The man pages, the .deb's computed dependencies, the validators of the
        # desktop entry and metadata, and a fresh Debian to install the .deb in.
        --packaging) packages+=(help2man dpkg-dev file desktop-file-utils appstream debootstrap
                                debian-archive-keyring librsvg2-bin) ;;
        *) echo "install-deps.sh: unknown option $extra" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    apt_get=(apt-get)
else
    apt_get=(sudo apt-get)
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
