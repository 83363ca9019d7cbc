#!/usr/bin/env bash
# Runs fuzz targets of a LOBETRACKER_FUZZ build, each for SECONDS, on a scratch
# copy of its corpus: new inputs go to WORK/TARGET/corpus, the repository's
# corpus and regression inputs are only read. Prints one line per target
# (seconds, executions, coverage, peak memory, result) and exits non-zero when
# any target crashed, hung, leaked or broke a round trip; the input that did
# it is left in WORK/TARGET/. WORK is $FUZZ_WORK, else BUILD/fuzz-work; when
# FUZZ_STATUS_LOG names a folder, each run adds its figures to TARGET.log there.
#   fuzz/run.sh BUILD SECONDS [TARGET...]    (all targets when none is named)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$build"/fuzz/fuzz_*; do
        targets+=("$(basename "$program" | sed 's/^fuzz_//')")
    done
fi
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz/run.sh: no fuzz targets in $build/fuzz" >&2
    exit 2
fi

# The targets whose reader takes a path write every input to a scratch
# folder: in memory, those writes (and their fsync) cost next to nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

# Any sanitizer report ends the run as a crash, with the input kept.
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1

failed=0
printf '%-18s %7s %12s %7s %8s  %s\n' target seconds execs cov rss_mb result
for target in "${targets[@]}"; do
    work="${FUZZ_WORK:-$build/fuzz-work}/$target"
    mkdir -p "$work/corpus"
    log="$work/last-run.log"
    seeds=()
    for folder in "fuzz/corpus/$target" "fuzz/regressions/$target"; do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    start=$(date +%s)
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${seeds[@]}" >"$log" 2>&1
    status=$?
    elapsed=$(( $(date +%s) - start ))
    status_line=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status_line")
    if [ $status -eq 0 ]; then
        result=ok
    else
        result="FAILED (status $status, see $log)"
        failed=1
    fi
    printf '%-18s %7s %12s %7s %8s  %s\n' "$target" "$elapsed" "${execs:-?}" "${cov:-?}" \
        "${rss:-?}" "$result"
    [ -n "${FUZZ_STATUS_LOG:-}" ] &&
        printf '%s %s %ss execs=%s cov=%s rss_mb=%s %s\n  %s\n' "$(date -u +%FT%TZ)" "$target" \
            "$elapsed" "${execs:-?}" "${cov:-?}" "${rss:-?}" "$result" "$status_line" \
            >>"$FUZZ_STATUS_LOG/$target.log"
done
exit $failed
