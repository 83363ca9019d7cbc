#!/usr/bin/env bash
# Installs the .deb on a fresh Debian 12 (a chroot under build/check-deb),
# runs the programs from their installed paths as a normal user, validates the
# desktop entry and the metadata, then removes the package and checks that no
# file of it, and nothing else outside the home folders, is left behind.
# Usage: scripts/check-deb.sh [PACKAGE.deb]   (as root; sudo is used otherwise)
set -euo pipefail

cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

deb="${1:-}"
if [ -z "$deb" ]; then
    deb="$(ls -t build-release/lobetracker_*.deb 2>/dev/null | head -n 1 || true)"
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "check-deb.sh: no package; run \`make package\` first or name one" >&2
    exit 2
fi

mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
work="$PWD/build/check-deb"
base="$work/bookworm-minbase.tar.gz"
root="$work/root"
mkdir -p "$work"

# debootstrap once; later runs unpack the saved tree, which takes seconds.
if [ ! -f "$base" ]; then
    echo "== debootstrap bookworm (once; kept in $base)"
    rm -rf "$work/base"
    debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
    tar -C "$work/base" -czf "$base.part" .
    mv "$base.part" "$base"
    rm -rf "$work/base"
fi

unmount_all() {
    for m in proc dev/pts; do
        mountpoint -q "$root/$m" && umount "$root/$m" || true
    done
}
# The chroot goes when the check ends (its logs stay in build/check-deb);
# never while something is still mounted in it.
remove_root() {
    unmount_all
    mountpoint -q "$root/proc" || mountpoint -q "$root/dev/pts" || rm -rf --one-file-system "$root"
}
trap remove_root EXIT
remove_root
mkdir -p "$root"
tar -C "$root" -xzf "$base"
mount -t proc proc "$root/proc"
mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666 || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
# As an installed Debian 12 has them: its updates and security updates; and no
# service that a dependency brings may start inside the chroot.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security} bookworm-security main
EOF
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp "$deb" "$root/tmp/"
package="/tmp/$(basename "$deb")"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
failures=0
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}

# The tools of the check itself go in before the first snapshot, so that
# only the package and what it pulls in make a difference. The validators run
# outside, on the installed files: their triggers would leave caches behind.
echo "== tools of the check"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends man-db \
    >"$work/tools.log" 2>&1 || { tail -n 20 "$work/tools.log" >&2; exit 1; }
in_root useradd --create-home tester

# Every file and link outside the places that change on their own.
snapshot() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./tmp \
        -o -path ./home -o -path ./root -o -path ./run -o -path ./var/cache -o -path ./var/log \
        -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print | LC_ALL=C sort)
}
snapshot >"$work/before.txt"

echo "== apt-get install $package"
in_root apt-get install -y --no-install-recommends "$package" >"$work/install.log" 2>&1 ||
    { tail -n 30 "$work/install.log" >&2; exit 1; }
in_root dpkg -L lobetracker >"$work/package-files.txt"

as_tester() { in_root runuser -u tester -- env HOME=/home/tester "$@"; }
version="$(dpkg-deb -f "$deb" Version)"
for program in lobetracker lobetracker-cli lobetracker-sim; do
    check "$program --version says $version" \
        test "$(as_tester "/usr/bin/$program" --version)" = "$program $version"
done
config="$(as_tester lobetracker-cli --home /tmp/h config || true)"
check "lobetracker-cli config against a new home folder prints the settings" \
    grep -q '^ComPort(0) = ' <<<"$config"
check "the new home folder belongs to the user" test "$(in_root stat -c %U /tmp/h)" = tester
# The window on Qt's offscreen platform: still running when stopped after a
# few seconds means its libraries and platform plugin were all found.
window_status=0
as_tester timeout 5 env QT_QPA_PLATFORM=offscreen lobetracker --home /tmp/w \
    >"$work/window.log" 2>&1 || window_status=$?
check "the window program starts and keeps running" test "$window_status" -eq 124
for page in lobetracker lobetracker-cli lobetracker-sim; do
    check "man -w $page" in_root man -w "$page"
done
app_id=org.lobetracker.Lobetracker
check "desktop-file-validate" desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net \
    "$root/usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 32 48 256; do
    check "icon ${size}x${size}" test -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/lobetracker.png"
done

echo "== apt-get remove --purge lobetracker"
in_root apt-get remove --purge -y lobetracker >"$work/remove.log" 2>&1 ||
    { tail -n 30 "$work/remove.log" >&2; exit 1; }
in_root apt-get autoremove --purge -y >>"$work/remove.log" 2>&1
left=()
while IFS= read -r file; do
    [ -e "$root$file" ] && [ ! -d "$root$file" ] && left+=("$file")
done <"$work/package-files.txt"
check "no file of the package is left" test ${#left[@]} -eq 0
[ ${#left[@]} -eq 0 ] || printf '  left: %s\n' "${left[@]}" >&2
snapshot >"$work/after.txt"
check "the system is as before the install (outside the home folders)" \
    diff -u "$work/before.txt" "$work/after.txt"

if [ "$failures" -ne 0 ]; then
    echo "check-deb: $failures check(s) failed" >&2
    exit 1
fi
echo "check-deb: $(basename "$deb") installs, runs and removes cleanly on Debian 12"
