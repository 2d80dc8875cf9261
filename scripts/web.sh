#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Rettangolo as a page for the browser on Debian 12 and tests it in
# headless Chromium: installs what is missing (emscripten and chromium from
# apt, the browser-test packages from npm as tests/web/package-lock.json
# pins them), builds a static Qt for WebAssembly once (kept under
# ~/.cache/rettangolo), builds the page and runs the browser tests. Leaves
# the page, ready to serve, in build/web/.
#
#   scripts/web.sh            build and test
#   scripts/web.sh --serve    build, then serve the page on 127.0.0.1 until Ctrl+C
#   scripts/web.sh --serve --no-tests    the same without the tests
#   scripts/web.sh --bench    also weigh the page and time its start against a
#                             bare Qt page on Qt configured as before the page's
#                             Qt was made for it alone (built once, cached),
#                             measure both on a phone with Lighthouse, list the
#                             long tasks of their start, and time text inserted
#                             at once against key by key
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

serve=false
tests=true
bench=false
for argument in "$@"; do
    case $argument in
    --serve) serve=true ;;
    --no-tests) tests=false ;;
    --bench) bench=true ;;
    *)
        echo "usage: scripts/web.sh [--serve] [--no-tests] [--bench]" >&2
        exit 2
        ;;
    esac
done

scripts/setup.sh emscripten chromium dpkg-dev gzip brotli patch python3-fonttools nginx libnginx-mod-http-brotli-static apache2 poppler-utils
if ! command -v npm >/dev/null; then
    scripts/setup.sh npm
fi
RETTANGOLO_WEB_QT=$(scripts/web-qt.sh)
RETTANGOLO_QT_ATTRIBUTIONS=$(scripts/qt-attributions.sh)
export RETTANGOLO_WEB_QT EMSDK=$RETTANGOLO_WEB_QT/emsdk RETTANGOLO_QT_ATTRIBUTIONS
# Debian's emscripten runs its JavaScript tools with Debian's acorn, and
# emscripten 3.1.6's tools need node's own fetch off; the browser driver of
# the tests needs it on.
export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch

# The benchmark's bare pages are built only for the benchmark.
cmake --preset web -DRETTANGOLO_BUILD_BENCH="$($bench && echo ON || echo OFF)" >/dev/null
cmake --build --preset web
rm -rf build/web
cmake --install build/web-tree >/dev/null

if $tests || $bench; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
if $tests; then
    NODE_OPTIONS='' ctest --preset web
fi
if $bench; then
    # What the page is measured against: the bare Qt page, and the page
    # itself, as they were built before the page's Qt was made for it alone.
    RETTANGOLO_WEB_QT_AS_BEFORE=$(scripts/web-qt.sh --as-configured-before)
    export RETTANGOLO_WEB_QT_AS_BEFORE
    cmake --preset web-as-before >/dev/null
    cmake --build --preset web-as-before --target rettangolo_page bare_window_page
    NODE_OPTIONS='' node bench/web_startup.mjs build/web-tree build/web-as-before
    NODE_OPTIONS='' node bench/web_lighthouse.mjs build/web-tree build/web-as-before
    NODE_OPTIONS='' node bench/web_long_tasks.mjs build/web-tree/page \
        build/web-as-before/page build/web-as-before/bench/bare_page
    NODE_OPTIONS='' node bench/web_insert.mjs build/web-tree/page
fi

echo
ls -l build/web
if $serve; then
    NODE_OPTIONS='' exec node packaging/web/serve.mjs build/web "${RETTANGOLO_PORT:-8080}"
fi
