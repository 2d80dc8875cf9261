# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the project's scripts: the build's date, running as root, wine,
# and a virtual X server, each said once.

# What every build makes is dated by the last commit, not by the build
# (SOURCE_DATE_EPOCH, as reproducible-builds.org asks), unless it is given.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=
fi
if [ -n "$SOURCE_DATE_EPOCH" ]; then
    export SOURCE_DATE_EPOCH
else
    unset SOURCE_DATE_EPOCH
fi

# as_root COMMAND...: runs COMMAND as root, through sudo when not root.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# The wine the Windows build is tested with: Debian's 64-bit loader, else
# whichever wine is on the PATH.
wine_program() {
    local candidate
    for candidate in /usr/lib/wine/wine64 wine64 wine; do
        if command -v "$candidate" >/dev/null; then
            command -v "$candidate"
            return 0
        fi
    done
    echo "wine is not installed" >&2
    return 127
}

# Its server, beside it.
wine_server() {
    local server
    server=$(dirname "$(wine_program)")/wineserver
    [ -x "$server" ] || server=wineserver
    "$server" "$@"
}

# wine_environment [PREFIX]: wine quiet, without the .NET and browser
# add-ons it would offer to install, in PREFIX when given.
wine_environment() {
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    if [ -n "${1:-}" ]; then
        export WINEPREFIX=$1
        mkdir -p "$WINEPREFIX"
    fi
}

# run_wine PROGRAM [ARGUMENTS]: runs a Windows program under wine.
run_wine() {
    "$(wine_program)" "$@"
}

# on_virtual_display COMMAND...: runs COMMAND on a private X server of its
# own, 1024 x 768 in true colour, that ends with it.
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
}

# window_named TITLE [SECONDS]: the first shown top-level window whose title
# is TITLE (an extended regular expression), waited for up to SECONDS (60
# unless given); nothing, and status 1, if none shows. A search that meets a
# window being destroyed fails; it is searched again.
window_named() {
    local found tries=$((${2:-60} * 5))
    while [ "$tries" -gt 0 ]; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.2
        tries=$((tries - 1))
    done
    return 1
}
