#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make_msi.sh TREE ZIP MSI [VERSION]: builds the Windows Installer package
# MSI with wixl (msitools) from the files of the portable ZIP (the program
# stripped, its licence, the third-party notices) and the package's
# description that the Windows build TREE configured, at the program's
# version or at VERSION.
set -euo pipefail
tree=$1
zip=$2
msi=$3
version=${4:-$(. "$tree/identity.sh" && echo "$RETTANGOLO_DISPLAY_VERSION")}
here=$(cd "$(dirname "$0")" && pwd)
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
# wixl takes the files from beside the description.
unzip -q -j "$zip" -d "$files"
cp "$here/rettangolo.ico" "$here/msi/program_is_closed.js" "$tree/packaging/windows/rettangolo.wxs" \
    "$files/"
size=$(( ($(cat "$files"/*.exe "$files"/*.txt | wc -c) + 1023) / 1024 ))
wixl --arch x64 --define "VERSION=$version" --define "SIZE=$size" --output "$msi" \
    "$files/rettangolo.wxs"
