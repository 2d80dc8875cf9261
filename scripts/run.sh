#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Rettangolo and starts it. Without a display, it starts the program
# on a virtual X server instead, saves a screenshot of the window and says
# where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/app/rettangolo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No display found: starting Rettangolo on a virtual X server to take a screenshot."
mkdir -p screenshots
shot="$PWD/screenshots/rettangolo.png"
on_virtual_display scripts/screenshot.sh "$program" "$shot"
echo "Screenshot of the window: $shot"
