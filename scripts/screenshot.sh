#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# screenshot.sh <program> <png>: on the X server in DISPLAY, starts the
# program, waits for its window "Form1", saves a picture of the window and
# ends the program. Run it under xvfb-run when there is no display.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
shot=$2

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(window_named '^Form1$' 30)
sleep 0.5 # let the first frame be painted
import -window "$window" "$shot"
