#!/usr/bin/env bash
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
# school machine): apt waits for it, up to a quarter of an hour.
wait_for_lock=(-o DPkg::Lock::Timeout=900)
as_root apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive as_root apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
