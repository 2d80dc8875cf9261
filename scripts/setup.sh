#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, on Debian 12, whatever Rettangolo needs to build, run and test
# that is not there yet. Asks for nothing when everything is installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
    libgl-dev libx11-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth xdotool x11-utils imagemagick
    python3 binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# Another package manager may hold the lock (an unattended upgrade on a
# school machine): apt waits for it up to five minutes; after that, this
# says which program holds it.
wait_for_lock=(-o DPkg::Lock::Timeout=300)
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)

lock_holders() {
    local fd target
    for fd in /proc/[0-9]*/fd/*; do
        target=$(readlink "$fd" 2>/dev/null) || continue
        for lock in "${locks[@]}"; do
            if [ "$target" = "$lock" ]; then
                local pid=${fd#/proc/}
                pid=${pid%%/*}
                echo "  process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)) holds $lock"
            fi
        done
    done | sort -u
}

apt_get() {
    local said
    said=$(mktemp)
    if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" "$@" 2> >(tee "$said" >&2); then
        if grep -Eq "Could not get lock|Unable to acquire the dpkg" "$said"; then
            echo "Could not install: another package manager has held the package lock" >&2
            echo "for five minutes and still holds it:" >&2
            lock_holders >&2
            echo "Let it finish (or stop it), then run this again." >&2
        fi
        rm -f "$said"
        exit 1
    fi
    rm -f "$said"
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
