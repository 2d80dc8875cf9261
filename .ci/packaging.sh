#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and its debugging symbols' package, checks the
# package with lintian (no error, no warning), validates the desktop entry
# and the metainfo it carries, renders its manual pages with no warning,
# installs it with apt and starts the installed program once under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scripts/setup.sh dpkg-dev desktop-file-utils appstream lintian man-db
build=build/package
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
deb=$(ls "$PWD/$build"/rettangolo_*.deb)
symbols=$(ls "$PWD/$build"/rettangolo-dbgsym_*.ddeb)

report=$(lintian --fail-on error,warning "$deb" 2>&1) || {
    echo "$report" >&2
    echo "FAIL: lintian reports errors or warnings on $deb" >&2
    exit 1
}

staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
dpkg-deb -x "$deb" "$staging"
desktop-file-validate "$staging"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$staging"/usr/share/metainfo/*.metainfo.xml
for icon in scalable/apps/io.github.rettangolo.rettangolo.svg 48x48/apps/io.github.rettangolo.rettangolo.png \
    128x128/apps/io.github.rettangolo.rettangolo.png; do
    test -s "$staging/usr/share/icons/hicolor/$icon"
done

packaging/linux/check_run_path.py --none "$staging"/usr/bin/rettangolo

# The program is stripped; its symbols are in the other package, under its
# build id.
build_id=$(readelf -n "$staging"/usr/bin/rettangolo | sed -n 's/.*Build ID: //p')
dpkg-deb -c "$symbols" | grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ||
    { echo "FAIL: no debugging symbols for build id $build_id in $symbols" >&2; exit 1; }

# The manual pages, English and Italian, as man renders them: no warning.
for page in man/man1/rettangolo.1.gz man/it/man1/rettangolo.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$staging/usr/share/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; exit 1; }
done

DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "$deb" >/dev/null
shot="$staging/installed.png"
on_virtual_display scripts/screenshot.sh /usr/bin/rettangolo "$shot"
test -s "$shot"
echo "The installed rettangolo opened its window."

tests/identity/check_quoted_identity.sh package
