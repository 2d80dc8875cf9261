#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# web-qt.sh [--as-configured-before]: prints the folder of a static Qt for
# WebAssembly, built once from Debian's own qtbase source package with
# Debian's emscripten and kept under ~/.cache/rettangolo (or
# $RETTANGOLO_CACHE), beside the Windows one. Inside it, emsdk/ is the
# emscripten folder in the shape Qt looks for (see below); point EMSDK at it
# when building with this Qt. Everything but the last line goes to stderr.
#
# The Qt is made for this program alone: the features it never uses are off,
# the code is compiled for size, and the pictures and fonts it never shows
# are left out (web-qt/smaller.patch, which also adds an include that Qt's
# pixmap style had only through the headers of widgets left out), and its
# start does less and in smaller pieces (web-qt/quicker-start.patch: of the
# extensions of WebGL, only those emscripten's GL layer needs are switched
# on; the compositor's context has no multisampling, which copying windows
# pixel for pixel never uses; and the WebGL set-up waits for the next
# animation frame rather than following the windows' first painting in one
# task).
# --as-configured-before gives the Qt the page was
# built with before that, which only the benchmark's bare page uses.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2

cache=${RETTANGOLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rettangolo}
as_before=false
case ${1:-} in
--as-configured-before) as_before=true ;;
"") ;;
*)
    echo "usage: scripts/web-qt.sh [--as-configured-before]" >&3
    exit 2
    ;;
esac
options=(
    -xplatform wasm-emscripten -qt-host-path /usr -static -release
    -nomake examples -nomake tests
    # One thread, no sockets, no databases: a page needs none of them.
    -no-feature-thread -no-feature-network -no-feature-sql -no-dbus -no-icu
)
# OpenGL stays on: the WebAssembly platform draws through WebGL. FreeType
# too: its font database is FreeType's.
leave_out=(
    # Modules and image formats.
    printsupport concurrent xml testlib jpeg gif ico
    # Text: no style sheets, no rich-text import or export, no time zones.
    # (The shaping engine, HarfBuzz, stays: without it Qt 6.4 lays text out
    # with no kerning, and the menu's words come out a pixel longer than on
    # the desktop.)
    cssparser style-stylesheet texthtmlparser textmarkdownreader
    textmarkdownwriter textodfwriter timezone pdf movie
    imageformat_bmp imageformat_ppm imageformat_xbm mimetype-database
    # The widgets it never shows: only the main window, its menu bar and
    # menus, labels, line edits, list widgets, group boxes, frames, tool tips
    # and message boxes are on its screens.
    datetimeedit datetimeparser calendarwidget dockwidget mdiarea
    graphicsview graphicseffect gestures tableview tablewidget treeview
    treewidget columnview datawidgetmapper textbrowser textedit
    syntaxhighlighter fontcombobox combobox keysequenceedit lcdnumber dial
    spinbox progressbar splashscreen splitter stackedwidget tabbar
    tabwidget toolbox statusbar sizegrip rubberband
    commandlinkbutton whatsthis completer fscompleter
    colordialog filedialog fontdialog inputdialog progressdialog
    errormessage wizard undocommand undostack undogroup undoview
    # Models, animations and system services it has no use for.
    standarditemmodel stringlistmodel sortfilterproxymodel
    identityproxymodel transposeproxymodel animation effects
    sessionmanager sharedmemory systemsemaphore filesystemwatcher
    commandlineparser
)
# Kept although unused, because Qt 6.4.2 does not build without them: the
# tool bar (Qt Widgets' compatibility code includes its header), the file
# system model (Qt's module headers include its header) and MIME types (the
# WebAssembly platform's drag and drop includes their database); and the
# slider, under the list boxes' scroll bars. Code the
# program never reaches is left out when it is linked anyway.
if ! $as_before; then
    for feature in "${leave_out[@]}"; do
        options+=("-no-feature-$feature")
    done
    # Size before speed: the program does little work and waits for a
    # pupil. (Qt's own flags for this are -Os; web-qt/smaller.patch makes
    # them -Oz.)
    options+=(-optimize-size)
fi
# DejaVu Sans, the font of the program's menus and message boxes, cut down to
# the Latin letters, punctuation and signs its texts and Qt's Italian texts
# use.
font_letters=U+0020-007E,U+00A0-017F,U+0218-021B,U+02C6-02DD,U+2010-2027,U+2030-203A,U+2044,U+20AC,U+2122,U+2190-2193,U+2212,U+FFFD
source_version=$(scripts/qt-source.sh)
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt)
if $as_before; then
    key=$(printf '%s\n' "${options[@]}" "$emscripten_version" | sha256sum | cut -c1-12)
else
    key=$( (printf '%s\n' "${options[@]}" "$emscripten_version" \
        "$font_letters" && cat scripts/web-qt/*.patch) | sha256sum | cut -c1-12)
fi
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
if ! $as_before; then
    scripts/setup.sh patch python3-fonttools
    for change in scripts/web-qt/*.patch; do
        patch -s -d "$work/qtbase" -p1 <"$change"
    done
    fonts=$work/qtbase/src/3rdparty/wasm
    /usr/bin/python3 -m fontTools.subset "$fonts/DejaVuSans.ttf" --unicodes="$font_letters" \
        --layout-features='*' --output-file="$fonts/DejaVuSans.subset.ttf" 2>/dev/null
    mv "$fonts/DejaVuSans.subset.ttf" "$fonts/DejaVuSans.ttf"
fi
make_emsdk "$prefix/emsdk"
export EMSDK=$prefix/emsdk
# Debian's emscripten needs Debian's acorn, and emscripten 3.1.6's tools
# need node's own fetch off.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
scripts/qt-build.sh "$work" "$prefix" "${options[@]}" -- -G Ninja \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
echo "$prefix" >&3
