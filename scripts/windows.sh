#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Rettangolo for 64-bit Windows on Debian 12 and tests it under wine:
# installs what is missing, builds a static Qt for Windows once (kept under
# ~/.cache/rettangolo), cross-builds the program and its tests, runs the tests
# under wine, checks the real window under wine on a virtual X server, and
# leaves in build/windows/:
#   rettangolo.exe                       the program, one file
#   THIRD-PARTY-NOTICES.txt              the notices of the code Qt links in
#   Rettangolo-<version>-win64.zip       the portable program
#   Rettangolo-<version>-win64-setup.exe the installer (per user, no
#                                        administrator rights needed)
#   Rettangolo-<version>-win64.msi       the Windows Installer package (per
#                                        machine, for deployment)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 fonts-wine nsis wixl msitools faketime zip unzip dpkg-dev xclip procps
RETTANGOLO_WINDOWS_QT=$(scripts/windows-qt.sh)
RETTANGOLO_QT_ATTRIBUTIONS=$(scripts/qt-attributions.sh)
export RETTANGOLO_WINDOWS_QT RETTANGOLO_QT_ATTRIBUTIONS
out=build/windows
tree=$out/tree

cmake --preset windows >/dev/null
cmake --build --preset windows
# The tests start and stop the wine server they run in (see tests/); then
# CPack makes the zip and the installer, the build has made the Windows
# Installer package, and each is installed, started and removed under wine
# (tests/packaging/).
ctest --preset windows
ctest --preset windows-packages

# The packages carry the program stripped; build/windows/rettangolo.exe is
# the very file they carry.
version=$(. "$tree/identity.sh" && echo "$RETTANGOLO_DISPLAY_VERSION")
for package in "$version-win64.zip" "$version-win64-setup.exe" "$version-win64.msi"; do
    cp "$tree/Rettangolo-$package" "$out/"
done
unzip -p "$out"/Rettangolo-*-win64.zip '*/rettangolo.exe' >"$out/rettangolo.exe"
unzip -p "$out"/Rettangolo-*-win64.zip '*/THIRD-PARTY-NOTICES.txt' >"$out/THIRD-PARTY-NOTICES.txt"

tests/e2e/windows_window.sh "$out/rettangolo.exe" "$out/rettangolo-window.png"
tests/identity/check_quoted_identity.sh windows

echo
ls -l "$out"/rettangolo.exe "$out"/Rettangolo-*
