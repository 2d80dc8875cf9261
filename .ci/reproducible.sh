#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# .ci/reproducible.sh [--windows]: builds the packages twice, from two
# clones of the last commit at different paths, the second one minutes
# later with another umask, time zone and locale, and compares every
# artefact byte for byte: the Debian package and its -dbgsym, every file of
# the page, and with --windows rettangolo.exe, the zip, the installer and
# the Windows Installer package. Where two differ, diffoscope shows how, and
# the check fails. Both builds are dated by the last commit
# (SOURCE_DATE_EPOCH, scripts/lib.sh). Qt for WebAssembly and Qt for Windows come from the
# cache the other scripts fill.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

windows=false
[ "${1:-}" = --windows ] && windows=true

scripts/setup.sh dpkg-dev diffoscope emscripten brotli gzip
$windows && scripts/setup.sh g++-mingw-w64-x86-64-posix nsis wixl msitools faketime zip unzip
RETTANGOLO_WEB_QT=$(scripts/web-qt.sh)
RETTANGOLO_QT_ATTRIBUTIONS=$(scripts/qt-attributions.sh)
export RETTANGOLO_WEB_QT EMSDK=$RETTANGOLO_WEB_QT/emsdk RETTANGOLO_QT_ATTRIBUTIONS
if $windows; then
    RETTANGOLO_WINDOWS_QT=$(scripts/windows-qt.sh)
    export RETTANGOLO_WINDOWS_QT
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build CLONE: the artefacts of a fresh clone at CLONE, into CLONE/artefacts.
build() {
    local clone=$1
    git clone -q "$PWD" "$clone"
    (
        cd "$clone"
        cmake --preset package -DRETTANGOLO_CHECK_PACKAGES=OFF >/dev/null
        cmake --build --preset package >/dev/null
        cpack --preset package >/dev/null
        NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch \
            cmake --preset web -DRETTANGOLO_BUILD_TESTS=OFF >/dev/null
        NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch cmake --build --preset web >/dev/null
        cmake --install build/web-tree >/dev/null
        mkdir -p artefacts/deb artefacts/page
        cp build/package/rettangolo_*.deb build/package/rettangolo-dbgsym_*.ddeb artefacts/deb/
        cp -r build/web/. artefacts/page/
        if $windows; then
            cmake --preset windows -DRETTANGOLO_BUILD_TESTS=OFF -DRETTANGOLO_CHECK_PACKAGES=OFF >/dev/null
            cmake --build --preset windows >/dev/null
            cpack --preset windows >/dev/null
            mkdir -p artefacts/windows
            cp build/windows/tree/rettangolo.exe build/windows/tree/Rettangolo-*-win64* artefacts/windows/
        fi
    )
}

echo "Building in $work/first/rettangolo ..."
(umask 022 && TZ=UTC LC_ALL=C build "$work/first/rettangolo")
echo "Building again in $work/second/elsewhere, with another umask, time zone and locale ..."
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build "$work/second/elsewhere")

first=$work/first/rettangolo/artefacts
second=$work/second/elsewhere/artefacts
differing=0
count=0
while IFS= read -r -d '' file; do
    count=$((count + 1))
    if ! cmp -s "$first/$file" "$second/$file"; then
        differing=$((differing + 1))
        echo "DIFFERS: $file"
        diffoscope --text - "$first/$file" "$second/$file" 2>/dev/null | head -n 80 || true
    fi
done < <(cd "$first" && find . -type f -print0 | sort -z)
missing=$(diff <(cd "$first" && find . -type f | sort) <(cd "$second" && find . -type f | sort) || true)
[ -z "$missing" ] || { echo "FAIL: the two builds made different files:"; echo "$missing"; exit 1; }
if [ "$differing" -gt 0 ]; then
    echo "FAIL: $differing of $count artefacts differ between the two builds" >&2
    exit 1
fi
echo "Reproducible: the $count artefacts of two builds are identical."
