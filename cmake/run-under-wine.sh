#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-under-wine.sh <program.exe> [arguments]: runs a Windows program of the
# cross build under wine, as CMAKE_CROSSCOMPILING_EMULATOR for ctest.
# Wine hands a program none of the QT_ variables of its environment (it
# passes WINEQT_FOO on as QT_FOO), so each is handed on that way.
set -euo pipefail
# shellcheck source=../scripts/lib.sh
source "$(dirname "$0")/../scripts/lib.sh"

wine_environment
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z0-9_]*=' || true)

wine=$(wine_program)

# A new prefix gets wine's Tahoma, the font of Windows' own dialogs and
# menus, which Debian keeps outside the prefix.
fonts="${WINEPREFIX:-$HOME/.wine}/drive_c/windows/Fonts"
if [ ! -d "$fonts" ]; then
    "$wine" cmd /c exit >/dev/null 2>&1 || true
fi
if [ -d "$fonts" ] && [ ! -e "$fonts/tahoma.ttf" ] && [ -e /usr/share/wine/fonts/tahoma.ttf ]; then
    cp /usr/share/wine/fonts/tahoma*.ttf "$fonts/"
fi
exec "$wine" "$@"
