#!/usr/bin/env bash
# windows_credits.sh <rettangolo.exe> [runs]: the real Windows program under
# wine, with Qt's windows platform, on a private X server with no window
# manager. For each way of dismissing a box (Return, Space, Escape) it starts
# the program and goes through the credits RUNS times (20 unless given): Alt+R,
# then, as long as a box is open, gives the box the keyboard and presses the
# key, 0.8 s apart, as a pupil does. The program must still run after each
# last box, and every box must have gone.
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

for key in Return space Escape; do
    "$(wine_program)" "$program" >"$log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
        fail "the window Form1 did not appear"
    sleep 1
    for run in $(seq "$runs"); do
        for _ in 1 2 3; do
            xdotool windowfocus --sync "$window" key alt+r
            sleep 0.8
            [ -z "$(open_boxes)" ] || break
        done
        [ -n "$(open_boxes)" ] || fail "$key, run $run: Alt+R opened no box"
        # Four boxes. Under wine with no window manager, the first key on a new
        # box often arrives before wine has given it the keyboard, and is
        # lost: it is pressed again.
        for press in $(seq 16); do
            shown=$(open_boxes | head -n 1)
            [ -n "$shown" ] || break
            xdotool windowfocus --sync "$shown" key "$key"
            sleep 0.8
        done
        kill -0 "$pid" 2>/dev/null ||
            fail "$key, run $run: the program ended after the last credits box: $(tr '\n' ' ' <"$log")"
        [ "$press" -ge 4 ] || fail "$key, run $run: $((press - 1)) presses for four boxes"
        [ -z "$(open_boxes)" ] || fail "$key, run $run: a box stayed open"
    done
    wine_server -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "credits dismissed with $key: $runs runs, the program went on each time"
done
rm -f "$log"
