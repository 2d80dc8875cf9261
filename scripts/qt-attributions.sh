#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# qt-attributions.sh: prints the folder of Qt's attribution records for the
# qtbase source the cross-built Qts are made from: attributions.json, what
# Qt's own attributions scanner reads from the source's qt_attribution.json
# files (Debian's qt6-documentation-tools), each entry with its licence's
# text and the names of the source files it covers. Made once and kept under
# ~/.cache/rettangolo (or $RETTANGOLO_CACHE), beside the Qts; the source is
# not kept. Everything but the last line goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2

cache=${RETTANGOLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rettangolo}
source_version=$(scripts/qt-source.sh)
key=$(sha256sum packaging/notices/gather_attributions.py | cut -c1-12)
folder=$cache/qt-$source_version-attributions-$key
if [ -f "$folder/attributions.json" ]; then
    echo "$folder" >&3
    exit 0
fi

scripts/setup.sh qt6-documentation-tools python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Reading Qt $source_version's attribution records into $folder."
scripts/qt-source.sh "$work" >/dev/null
/usr/lib/qt6/libexec/qtattributionsscanner --silent --output-format json \
    --basedir "$work/qtbase" -o "$work/scanned.json" "$work/qtbase"
mkdir -p "$folder"
python3 packaging/notices/gather_attributions.py "$work/scanned.json" "$work/qtbase" \
    "$folder/attributions.json.new"
mv "$folder/attributions.json.new" "$folder/attributions.json"
echo "$folder" >&3
