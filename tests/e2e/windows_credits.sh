#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# windows_credits.sh <rettangolo.exe> [runs]: the real Windows program under
# wine, with Qt's windows platform, on a private X server with no window
# manager. For each way of dismissing a box (Return, Space, Escape) it starts
# the program and goes through the credits RUNS times (20 unless given): Alt+R,
# then for each of the four boxes in turn, gives it the keyboard and presses
# the key, 0.8 s apart, as a pupil does, until it has gone. A box that is
# going still shows for up to a second under wine, so some keys reach a
# dismissed box. Each of the four must come, one after another, the program
# must still run after the last, and no box may be left.
set -Eeuo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
if [ "${1:-}" != --inside ]; then
    on_virtual_display "$0" --inside "$@"
    exit
fi
program=$(realpath "$2")
runs=${3:-20}
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_environment "${WINEPREFIX:-$(dirname "$program")/wine-credits}"
trap 'wine_server -k 2>/dev/null || true' EXIT
log=$(mktemp)
# A new prefix is made once, before the first program (it takes a while).
run_wine cmd /c exit </dev/null >/dev/null 2>&1

open_boxes() { xdotool search --onlyvisible --name '^Rettangolo$' 2>/dev/null || true; }
shows() { open_boxes | grep -qx "$1"; }

# next_box SEEN: the first open box that is not among the windows SEEN,
# waited for up to 15 s (the program opens the next box once the one before
# has gone, later under load); nothing if none comes.
next_box() {
    for _ in $(seq 75); do
        for box in $(open_boxes); do
            [[ " $1 " == *" $box "* ]] || {
                echo "$box"
                return
            }
        done
        sleep 0.2
    done
}

for key in Return space Escape; do
    "$(wine_program)" "$program" >"$log" 2>&1 &
    pid=$!
    window=$(window_named '^Form1$') ||
        fail "the window Form1 did not appear"
    sleep 1
    for run in $(seq "$runs"); do
        # Alt+R, again if no box came within three seconds (a key on a window
        # wine has not yet given the keyboard back to is lost).
        for _ in 1 2 3 4 5; do
            xdotool windowfocus --sync "$window" key alt+r
            if window_named '^Rettangolo$' 3 >/dev/null; then break; fi
        done
        seen=""
        for box in 1 2 3 4; do
            shown=$(next_box "$seen")
            if [ -z "$shown" ]; then
                kill -0 "$pid" 2>/dev/null ||
                    fail "$key, run $run: the program ended at box $box: $(tr '\n' ' ' <"$log")"
                fail "$key, run $run: box $box did not come"
            fi
            seen="$seen $shown"
            # Under wine with no window manager, the first key on a new box
            # often arrives before wine has given it the keyboard, and is
            # lost: it is pressed again while the box shows.
            presses=0
            while shows "$shown"; do
                [ "$presses" -lt 10 ] || fail "$key, run $run: box $box stayed open after $presses presses"
                xdotool windowfocus --sync "$shown" key "$key" 2>/dev/null || true
                presses=$((presses + 1))
                sleep 0.8
            done
        done
        kill -0 "$pid" 2>/dev/null ||
            fail "$key, run $run: the program ended after the last credits box: $(tr '\n' ' ' <"$log")"
        [ -z "$(open_boxes)" ] || fail "$key, run $run: a box is open after the fourth"
    done
    wine_server -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "credits dismissed with $key: $runs runs, the program went on each time"
done
rm -f "$log"
