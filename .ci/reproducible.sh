#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# .ci/reproducible.sh [--windows]: builds the packages once more, from a
# clone of the last commit at another path, with another umask, time zone
# and locale, and compares every artefact byte for byte with the ones this
# tree holds (CI built them minutes before: .ci/packaging.sh, scripts/web.sh
# and scripts/windows.sh): the Debian package and its -dbgsym, every file of
# the page, and with --windows rettangolo.exe, the zip, the installer and the
# Windows Installer package. Where two differ, diffoscope shows how, and the
# check fails. Both builds are dated by the last commit (scripts/lib.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

windows=false
[ "${1:-}" = --windows ] && windows=true

first=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$first" "$work"' EXIT
# This tree's artefacts, as the earlier steps left them.
mkdir -p "$first/deb" "$first/page"
cp build/package/rettangolo_*.deb build/package/rettangolo-dbgsym_*.ddeb "$first/deb/" 2>/dev/null &&
    cp -r build/web/. "$first/page/" 2>/dev/null || {
    echo "No packages or page in build/: run .ci/packaging.sh and scripts/web.sh first." >&2
    exit 2
}
if $windows; then
    mkdir -p "$first/windows"
    cp build/windows/rettangolo.exe build/windows/Rettangolo-*-win64* "$first/windows/" 2>/dev/null || {
        echo "No Windows packages in build/windows/: run scripts/windows.sh first." >&2
        exit 2
    }
fi

scripts/setup.sh dpkg-dev diffoscope
RETTANGOLO_WEB_QT=$(scripts/web-qt.sh)
RETTANGOLO_QT_ATTRIBUTIONS=$(scripts/qt-attributions.sh)
export RETTANGOLO_WEB_QT EMSDK=$RETTANGOLO_WEB_QT/emsdk RETTANGOLO_QT_ATTRIBUTIONS
if $windows; then
    RETTANGOLO_WINDOWS_QT=$(scripts/windows-qt.sh)
    export RETTANGOLO_WINDOWS_QT
fi

# The second build: the same steps as the scripts', for the artefacts alone.
clone=$work/elsewhere/rettangolo-again
git clone -q "$PWD" "$clone"
echo "Building again in $clone, with umask 002, the time zone of Kiritimati and the C.UTF-8 locale..."
(
    umask 002
    export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
    cd "$clone"
    cmake --preset package >/dev/null
    cmake --build --preset package >/dev/null
    ctest --preset package -R '^packages_made$' >/dev/null
    NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch \
        cmake --preset web -DRETTANGOLO_BUILD_BENCH=OFF >/dev/null
    NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch cmake --build --preset web >/dev/null
    cmake --install build/web-tree >/dev/null
    if $windows; then
        cmake --preset windows >/dev/null
        cmake --build --preset windows --target rettangolo rettangolo_msi >/dev/null
        ctest --preset windows-packages -R '^packages_made$' >/dev/null
    fi
)
second=$work/second
mkdir -p "$second/deb" "$second/page"
cp "$clone"/build/package/rettangolo_*.deb "$clone"/build/package/rettangolo-dbgsym_*.ddeb "$second/deb/"
cp -r "$clone"/build/web/. "$second/page/"
if $windows; then
    mkdir -p "$second/windows"
    tree=$clone/build/windows/tree
    cp "$tree"/Rettangolo-*-win64* "$second/windows/"
    unzip -p "$tree"/Rettangolo-*-win64.zip '*/rettangolo.exe' >"$second/windows/rettangolo.exe"
fi

listing() { (cd "$1" && find . -type f | LC_ALL=C sort); }
if ! missing=$(diff <(listing "$first") <(listing "$second")); then
    echo "FAIL: the two builds made different files:" >&2
    echo "$missing" >&2
    diffoscope --text - "$first" "$second" 2>/dev/null | head -n 200 || true
    exit 1
fi
differing=0
count=0
while IFS= read -r file; do
    count=$((count + 1))
    if ! cmp -s "$first/$file" "$second/$file"; then
        differing=$((differing + 1))
        echo "DIFFERS: $file"
        diffoscope --text - "$first/$file" "$second/$file" 2>/dev/null | head -n 80 || true
    fi
done < <(listing "$first")
if [ "$differing" -gt 0 ]; then
    echo "FAIL: $differing of $count artefacts differ between the two builds" >&2
    exit 1
fi
echo "Reproducible: the $count artefacts of two builds are identical."
