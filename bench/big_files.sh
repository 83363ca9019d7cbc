#!/bin/sh
# Peak memory and time of lobetracker-cli on big files: each file the tool
# reads, once as SIZE_MB megabytes of empty CR LF lines, and the data file also
# as SIZE_MB megabytes of real records. Prints one table row per case:
#   case | command | peak RSS (MB) | elapsed (s) | exit status
#
#   bench/big_files.sh [BUILD_DIR] [SIZE_MB]     (defaults: build 100)
#
# Everything happens in a throw-away folder under /tmp, removed at the end.
set -eu

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
SIZE_MB="${2:-100}"
CLI="$BUILD/src/app/lobetracker-cli"
[ -x "$CLI" ] || { echo "no $CLI: build lobetracker-cli first" >&2; exit 2; }
. "$ROOT/scripts/runtime-dir.sh"
export QT_QPA_PLATFORM=offscreen

WORK="$(mktemp -d /tmp/lt-bigfiles.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
HOMEDIR="$WORK/home"
BYTES=$((SIZE_MB * 1048576))

# The shipped home folder, made by a first run.
"$CLI" --home "$HOMEDIR" config >/dev/null

python3 - "$WORK" "$BYTES" "$ROOT/data/home/Lobetrack Files/Example" <<'EOF'
import sys
work, size, example = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(work + "/blank.txt", "wb") as f:
    chunk = b"\r\n" * 524288
    for _ in range(size // len(chunk)):
        f.write(chunk)
# The example's records again and again, then its file comment and settings.
lines = open(example, "rb").read().split(b"\r\n")
end = lines.index(b"~~comments~~")
records = b"\r\n".join(lines[1:end]) + b"\r\n"
with open(work + "/records.qmi", "wb") as f:
    f.write(lines[0] + b"\r\n")
    for _ in range(size // len(records)):
        f.write(records)
    f.write(b"\r\n".join(lines[end:]))
EOF

printf '%-24s | %-40s | %12s | %11s | %s\n' "file" "command" "peak RSS MB" "elapsed s" "exit"

# measure LABEL COMMAND-ARGUMENTS...: runs the tool on the home folder.
measure() {
    label="$1"
    shift
    set +e
    /usr/bin/time -v -o "$WORK/time.txt" "$CLI" --home "$HOMEDIR" "$@" >/dev/null 2>"$WORK/err.txt"
    status=$?
    set -e
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$WORK/time.txt")
    elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time.txt")
    shown=$(printf '%s ' "$@" | sed "s|$HOMEDIR/||g; s|$WORK/||g")
    printf '%-24s | %-40s | %12s | %11s | %s\n' "$label" "$shown" "$((rss / 1024))" "$elapsed" "$status"
}

# swap FILE: puts the blank file in FILE's place (the original is kept aside).
swap() { mv "$1" "$1.orig" && cp "$WORK/blank.txt" "$1"; }
unswap() { mv "$1.orig" "$1"; }

measure "normal files" config
swap "$HOMEDIR/AFConfig.qmi"
measure "AFConfig.qmi" config
unswap "$HOMEDIR/AFConfig.qmi"

measure "data file, empty lines" records --file "$WORK/blank.txt"
measure "data file, records" records --file "$WORK/records.qmi"

EXAMPLE="$HOMEDIR/Lobetrack Files/Example"
PROFILE="$HOMEDIR/Cam Profiles/CP0000006.txt" # record 1 of Example
swap "$PROFILE"
measure "profile file" listing --record 1 --file "$EXAMPLE"
measure "profile file" graph --record 1 --file "$EXAMPLE" --png "$WORK/graph.png"
measure "profile file" events --record 1 --file "$EXAMPLE"
unswap "$PROFILE"

measure "Cam Data file" camdata "$WORK/blank.txt"

# ServiceSettings.txt is read by the start-up, which print runs.
measure "normal files" print --record 1 --file "$EXAMPLE" --pdf "$WORK/page.pdf"
swap "$HOMEDIR/ServiceSettings.txt"
measure "ServiceSettings.txt" print --record 1 --file "$EXAMPLE" --pdf "$WORK/page.pdf"
unswap "$HOMEDIR/ServiceSettings.txt"

# The file is read before the logger is looked for; no logger answers here.
measure "templates file" templates --write "$WORK/blank.txt"
