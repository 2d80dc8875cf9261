# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the start-up benchmarks: puts the calling script on a private X
# server with no window manager (the timers watch the root window for the
# programs' own windows being mapped), builds the benchmarks into build/bench,
# and lists the programs compared, each as "name window-title path".

if [ -z "${RETTANGOLO_BENCH_XVFB:-}" ]; then
    source scripts/lib.sh
    RETTANGOLO_BENCH_XVFB=1 on_virtual_display "$0" "$@"
    exit
fi

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# shellcheck disable=SC2034 # used by the scripts that source this one
programs=("rettangolo Form1 $build/app/rettangolo"
          "bare Bare $build/bench/bare_window"
          "fonts Fonts $build/bench/font_window")
