#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# qt-source.sh DIR: unpacks into DIR/qtbase Debian's own qtbase source
# package, of the very version the host's Qt tools are, with Debian's patches
# applied, and prints that version. With no DIR it only prints the version.
# The cross-built Qts (Windows, WebAssembly) are made from it, so that they
# and the host tools they use agree.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# Debian's source packages: a deb-src entry beside each deb entry, unless one
# is there already.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding source entries to apt's sources." >&2
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/rettangolo-deb-src.sources >/dev/null
    else
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            as_root tee /etc/apt/sources.list.d/rettangolo-deb-src.list >/dev/null
    fi
    as_root apt-get update -qq
fi
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
source_version=$(apt-cache showsrc qt6-base | awk -v v="$host_version" \
    '$1 == "Version:" && $2 == v { print $2; exit }')
if [ -z "$source_version" ]; then
    echo "apt has no qt6-base source of version $host_version, the host Qt's." >&2
    exit 1
fi

if [ $# -gt 0 ]; then
    mkdir -p "$1"
    (cd "$1" && apt-get source --download-only -qq "qt6-base=$source_version" &&
        dpkg-source -x -q ./*.dsc qtbase >/dev/null)
fi
echo "$source_version"
