#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# web-qt.sh: prints the folder of a static Qt for WebAssembly, built once
# from Debian's own qtbase source package with Debian's emscripten and kept
# under ~/.cache/rettangolo (or $RETTANGOLO_CACHE), beside the Windows one.
# Inside it, emsdk/ is the emscripten folder in the shape Qt looks for (see
# below); point EMSDK at it when building with this Qt. Everything but the
# last line goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2

cache=${RETTANGOLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rettangolo}
options=(
    -xplatform wasm-emscripten -qt-host-path /usr -static -release
    -nomake examples -nomake tests
    # One thread, no sockets, no databases: a page needs none of them.
    -no-feature-thread -no-feature-network -no-feature-sql -no-dbus -no-icu
)
# OpenGL stays on: the WebAssembly platform draws through WebGL.
source_version=$(scripts/qt-source.sh)
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt)
key=$(printf '%s\n' "${options[@]}" "$emscripten_version" | sha256sum | cut -c1-12)
prefix=$cache/qt-$source_version-wasm-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

# Qt finds emscripten only through EMSDK, in the layout of emscripten's own
# SDK: $EMSDK/.emscripten names the root, and the root holds emcc and the
# CMake platform file. Debian keeps emscripten in /usr/share/emscripten and
# its commands in /usr/bin, so a folder of links gives Qt that layout. Qt
# keeps the path of the toolchain it was built with, so the folder lives
# inside the Qt it serves.
make_emsdk() {
    local emsdk=$1 root=$1/upstream/emscripten entry
    mkdir -p "$root"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
    for entry in /usr/share/emscripten/*; do
        ln -sfn "$entry" "$root/$(basename "$entry")"
    done
    ln -sfn /usr/share/emscripten/.emscripten "$root/.emscripten"
    for entry in emcc em++ emar emranlib; do
        ln -sfn "/usr/bin/$entry" "$root/$entry"
    done
}

work=$cache/work-$key
rm -rf "$work" "$prefix"
echo "Building Qt $source_version for WebAssembly into $prefix (about 10 minutes)."
scripts/qt-source.sh "$work" >/dev/null
make_emsdk "$prefix/emsdk"
export EMSDK=$prefix/emsdk
# Debian's emscripten needs Debian's acorn, and emscripten 3.1.6's tools
# need node's own fetch off.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
scripts/qt-build.sh "$work" "$prefix" "${options[@]}" -- -G Ninja \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
echo "$prefix" >&3
