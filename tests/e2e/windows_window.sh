#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# windows_window.sh <rettangolo.exe> <screenshot.png>: the real Windows
# program under wine, with Qt's windows platform, on a private X server. It
# waits for the window, saves a screenshot, checks the window's size and
# colours, types a digit and a letter into the base box, computes, and reads
# the area and the perimeter back through the clipboard.
set -Eeuo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
if [ "${1:-}" != --inside ]; then
    on_virtual_display "$0" --inside "$@"
    exit
fi
program=$(realpath "$2")
shot=$3
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_environment "${WINEPREFIX:-$(dirname "$program")/wine}"
# (Started as a command, not through run_wine, so that the error trap does
# not report its end when the server stops it.)
"$(wine_program)" "$program" &
pid=$!
trap 'wine_server -k 2>/dev/null || true' EXIT

window=$(window_named '^Form1$') ||
    fail "the window Form1 did not appear"
sleep 1 # the first frame
import -window "$window" "$shot"
read -r width height < <(identify -format '%w %h\n' "$shot")
echo "window: $width x $height"

# The X window is the client area: the menu bar, then the 401 x 301 form.
pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]\n" info:; }
[ "$width" -eq 401 ] || fail "the window is $width pixels wide, not 401"
left=0
top=$((height - 301))
[ "$top" -gt 10 ] && [ "$top" -lt 60 ] || fail "a menu bar of $top pixels"
read -r r g b < <(pixel 12 $((top + 12)))
[ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 100 ] || fail "no star in the form's corner"
echo "form at ($left, $top) of the window"

expect_colour() { # x y r g b: a pixel of the form
    read -r r g b < <(pixel $((left + $1)) $((top + $2)))
    [ "$r $g $b" = "$3 $4 $5" ] || fail "at ($1, $2) the colour is $r $g $b, not $3 $4 $5"
}
expect_colour 356 36 255 192 192 # Text1, clear of its digits
expect_colour 348 100 255 128 255 # Text2
expect_colour 380 268 192 255 192 # Text3
expect_colour 380 188 192 255 255 # Text4

click() { xdotool mousemove --window "$window" --sync $((left + $1)) $((top + $2)) click 1; }
copied() { # the text of a results box, copied with Ctrl+A, Ctrl+C
    printf '' | xclip -selection clipboard
    click "$1" "$2"
    xdotool key --delay 30 ctrl+a ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null || true
}

click 300 28 # the base box
xdotool key --delay 30 Home Delete Delete Delete
xdotool type --delay 50 7a
click 136 200 # Calcolo l'area e il perimetro
sleep 0.5
area=$(copied 300 248)
perimeter=$(copied 300 168)
import -window "$window" "$shot"
[ "$area" = 105 ] || fail "the area reads '$area', not 105 (7 x 15)"
[ "$perimeter" = 44 ] || fail "the perimeter reads '$perimeter', not 44"

# A box dismissed with Return; the program goes on.
dismiss_box() {
    local box
    box=$(window_named '^Rettangolo$' 15) || fail "no message box titled Rettangolo ($1)"
    if [ -n "${2:-}" ]; then
        sleep 0.5
        import -window "$box" "$2"
    fi
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Rettangolo$' 2>/dev/null | grep -qx "$box" || return 0
        sleep 0.1
    done
    fail "the message box stayed open ($1)"
}

# An emptied base box: the Italian message, then the program goes on.
click 300 28
xdotool key --delay 30 Home Delete Delete Delete
click 136 200
dismiss_box "emptied base box" "${shot%.png}-message.png"
click 300 28
xdotool type --delay 50 9
click 136 200
area=$(copied 300 248)
[ "$area" = 135 ] || fail "after the message, the area reads '$area', not 135 (9 x 15)"

# The credits: four boxes, one after another.
xdotool windowfocus --sync "$window" key alt+r
for box in 1 2 3 4; do
    dismiss_box "credits box $box"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "Windows window: typed 7 and a letter, computed area 105 and perimeter 44; an emptied"
echo "box gave its message and the program went on; the credits showed four boxes. Screenshot: $shot"
