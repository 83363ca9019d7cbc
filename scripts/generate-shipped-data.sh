#!/usr/bin/env bash
# Regenerates the synthesized files shipped under data/home: the GM 602 and
# GM 604 crate-motor baselines (data files, record cells, profiles) and the
# "Example" data file with its profiles. The output is the same on every run;
# a test checks the committed copies against it.
# Usage: scripts/generate-shipped-data.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-sim}"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOBETRACKER_WITH_QT=OFF >/dev/null
fi
ninja -C "$build" lt-generate-shipped-data >/dev/null
"$build/sim/lt-generate-shipped-data" "$here/data/home"
