#!/usr/bin/env bash
# Renders packaging/icons/lobetracker.svg into the PNG sizes the desktop looks
# for; run it after changing the drawing and commit the PNGs with it.
# Needs rsvg-convert (scripts/install-deps.sh --packaging).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" lobetracker.svg -o "${size}x${size}/lobetracker.png"
done
