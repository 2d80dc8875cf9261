#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry and the metainfo it
# carries, installs it with apt and starts the installed program once under
# Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scripts/setup.sh dpkg-dev desktop-file-utils appstream
build=build/package
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
deb=$(ls "$PWD/$build"/rettangolo_*.deb)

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

DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "$deb" >/dev/null
shot="$staging/installed.png"
on_virtual_display scripts/screenshot.sh /usr/bin/rettangolo "$shot"
test -s "$shot"
echo "The installed rettangolo opened its window."

tests/identity/check_quoted_identity.sh package
