#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry and the metainfo it
# carries, installs it with apt and starts the installed program once under
# Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh dpkg-dev desktop-file-utils appstream
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRETTANGOLO_BUILD_TESTS=OFF \
    -DRETTANGOLO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB)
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

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
sleep 1
DISPLAY=$display /usr/bin/rettangolo &
program=$!
if DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null; then
    echo "The installed rettangolo opened its window."
    status=0
else
    echo "The installed rettangolo did not open its window." >&2
    status=1
fi
kill "$program" "$server" 2>/dev/null || true
exit $status
