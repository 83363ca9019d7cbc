#!/usr/bin/env bash
# Starts the window program on a fresh demo home folder. Without a display it
# says how to run under xvfb-run and shows what it can on the command line.
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/runtime-dir.sh"
home="$here/$build/demo-home"
rm -rf "$home"

cli="$here/$build/src/app/lobetracker-cli"
gui="$here/$build/src/app/lobetracker"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To see the window, run:"
    echo "    xvfb-run -a make demo"
    echo "Meanwhile, the command-line tool on the demo home folder ($home):"
    echo
    "$cli" --home "$home" config
    exit 0
fi
exec "$gui" --home "$home"
