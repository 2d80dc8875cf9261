#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# wine-server.sh start|stop: starts the wine server the Windows tests run in
# (in WINEPREFIX), with wine's own helper processes, or stops it. Started
# first, the server keeps the helpers; started by the first test program,
# they would outlive it holding ctest's output pipe open. They get no pipe of
# ctest's here.
set -euo pipefail
# shellcheck source=../scripts/lib.sh
source "$(dirname "$0")/../scripts/lib.sh"
wine_environment "${WINEPREFIX:-}"
case ${1:-} in
start)
    wine_server -p </dev/null >/dev/null 2>&1
    run_wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop)
    wine_server -k </dev/null >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: wine-server.sh start|stop" >&2
    exit 2
    ;;
esac
