#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# windows-qt.sh: prints the folder of a static Qt for 64-bit Windows, built
# once from Debian's own qtbase source package with the MinGW-w64 cross
# compiler and kept under ~/.cache/rettangolo (or $RETTANGOLO_CACHE). The
# folder's name carries the source version and a hash of the configure
# options and the toolchain file, so a change of either builds a new one and a
# second run takes no time. Everything but the last line goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2

cache=${RETTANGOLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rettangolo}
toolchain_source=$PWD/cmake/mingw-w64-x86_64.cmake
options=(
    -xplatform win32-g++ -qt-host-path /usr -static -release
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-concurrent
    -no-feature-xml -no-feature-printsupport -no-feature-vulkan
    # 6.4 fails to link without Direct2D, so only its 1.1 backend goes.
    -no-feature-direct2d1_1
    # Debian's source package leaves out the Wintab headers.
    -no-feature-tabletevent
    -qt-zlib -qt-libpng -no-libjpeg -no-gif -qt-harfbuzz -qt-freetype -qt-pcre
)

source_version=$(scripts/qt-source.sh)

key=$(printf '%s\n' "${options[@]}" | cat - "$toolchain_source" | sha256sum | cut -c1-12)
prefix=$cache/qt-$source_version-win64-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
echo "Building Qt $source_version for Windows into $prefix (about 20 minutes)."
scripts/qt-source.sh "$work" >/dev/null
# Qt's build keeps the toolchain's path, so it lives beside the Qt it built.
mkdir -p "$prefix"
cp "$toolchain_source" "$prefix/mingw-w64-x86_64.cmake"
scripts/qt-build.sh "$work" "$prefix" "${options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
echo "$prefix" >&3
