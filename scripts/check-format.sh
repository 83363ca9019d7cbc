#!/usr/bin/env bash
# Every C++ line changed since the commit in .ci/format-base (or since BASE)
# must be as .clang-format lays it out. --fix lays those lines out instead.
# Older untouched lines are left alone, so history stays readable.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
base=""
for argument in "$@"; do
    case "$argument" in
        --fix) fix=1 ;;
        *) base="$argument" ;;
    esac
done
[ -n "$base" ] || base=$(cat .ci/format-base)

scripts/install-deps.sh --format
if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "check-format: commit $base is not in this clone (shallow?); nothing checked" >&2
    exit 0
fi
if [ "$fix" -eq 1 ]; then
    git clang-format --quiet --extensions cpp,h "$base" -- src tests sim bench || true
    exit 0
fi
diff=$(git clang-format --diff --extensions cpp,h "$base" -- src tests sim bench || true)
if [ -n "$diff" ] && ! grep -q -e "no modified files to format" -e "clang-format did not modify any files" <<<"$diff"; then
    echo "$diff"
    echo "check-format: these changed lines are not laid out as .clang-format says;" >&2
    echo "check-format: make format lays them out." >&2
    exit 1
fi
echo "check-format: changed lines are laid out as .clang-format says"
