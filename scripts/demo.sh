#!/usr/bin/env bash
# Starts the window program on a fresh demo home folder, talking to a
# simulated logger (lobetracker-sim on a pseudo-terminal) that holds one new
# profile and five stored records; the simulator stops when the window
# closes. Without a display it says how to run under xvfb-run and shows what
# it can on the command line.
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/runtime-dir.sh"
home="$here/$build/demo-home"
rm -rf "$home"

cli="$here/$build/src/app/lobetracker-cli"
gui="$here/$build/src/app/lobetracker"
sim="$here/$build/sim/lobetracker-sim"
simlog="$here/$build/demo-sim.log"

# Starts the simulator in the background and sets $device to its
# pseudo-terminal (its first line of output); $device stays empty when it
# does not start.
start_simulator() {
    simout="$(mktemp)"
    "$sim" --scenario "$here/sim/scenarios/demo.txt" --log "$simlog" >"$simout" &
    simpid=$!
    trap 'kill "$simpid" 2>/dev/null || true; wait "$simpid" 2>/dev/null || true; rm -f "$simout"' EXIT
    device=""
    for _ in $(seq 50); do
        device="$(head -n 1 "$simout")"
        [ -n "$device" ] && break
        sleep 0.1
    done
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To see the window, run:"
    echo "    xvfb-run -a make demo"
    echo "Meanwhile, the same road through the command-line tool, on the demo home"
    echo "folder $home:"
    echo
    if [ ! -x "$sim" ]; then
        "$cli" --home "$home" config
        exit 0
    fi
    start_simulator
    [ -n "$device" ] || { echo "lobetracker-sim did not start."; exit 1; }
    echo "== lobetracker-cli upload --yes   (simulated logger on $device; about 25 seconds)"
    "$cli" --home "$home" --port "1=$device" upload --yes
    echo
    echo "== lobetracker-cli records"
    "$cli" --home "$home" records
    echo
    echo "== lobetracker-cli graph --record 1 --png $here/$build/demo-graph.png"
    "$cli" --home "$home" graph --record 1 --png "$here/$build/demo-graph.png"
    echo
    echo "== lobetracker-cli events --record 1"
    "$cli" --home "$home" events --record 1
    echo
    echo "Files: the profile in \"$home/Cam Profiles\", the records in"
    echo "\"$home/Lobetrack Files/SavedCamData.qmi\", the graph in $here/$build/demo-graph.png,"
    echo "what the program sent to the logger in $simlog."
    exit 0
fi

if [ ! -x "$sim" ]; then
    echo "lobetracker-sim is not built; starting without a logger."
    exec "$gui" --home "$home"
fi

start_simulator
if [ -z "$device" ]; then
    echo "lobetracker-sim did not start; starting without a logger."
    "$gui" --home "$home"
    exit 0
fi
echo "Simulated logger on $device (what the program sends is logged to $simlog)."
echo "Press \"Read Data from Logger\" to upload its profile and five records."
"$gui" --home "$home" --port "1=$device"
