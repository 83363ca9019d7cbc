#!/usr/bin/env bash
# Takes a screenshot of the window program under Xvfb, for a person to look at.
#   scripts/screenshot.sh OUT.png [SECONDS] -- [lobetracker arguments...]
# The program runs SECONDS (default 3) before the picture is taken. Set
# LOBETRACKER_KEYS to a list of xdotool key names to press first (e.g. "alt+f").
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "$1")"; shift
wait_seconds=3
if [ $# -gt 0 ] && [ "$1" != "--" ]; then wait_seconds="$1"; shift; fi
[ "${1:-}" = "--" ] && shift
"$here/scripts/install-deps.sh" --screenshots
. "$here/scripts/runtime-dir.sh"
program="${LOBETRACKER_PROGRAM:-$here/build/src/app/lobetracker}"
export out wait_seconds program
xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
    openbox >/dev/null 2>&1 &
    sleep 1
    "$program" "$@" &
    app=$!
    sleep "$wait_seconds"
    for key in ${LOBETRACKER_KEYS:-}; do xdotool key "$key"; sleep 0.5; done
    import -window root "$out"
    kill "$app" 2>/dev/null || true
' screenshot "$@"
echo "$out"
