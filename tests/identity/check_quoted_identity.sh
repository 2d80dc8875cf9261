#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_quoted_identity.sh PRESET: builds the program once more with the
# configure preset PRESET (package or windows), into build/PRESET-quoted,
# crediting a school whose name and address hold every character that
# needs quoting in some format ( " & < > ' $ ` \ and accented letters), and
# reads each text back from what the build made: the program itself, and
# on Linux the desktop entry and the metainfo (validated), the manual pages
# (as man shows them), the changelog and the copyright, on Windows the
# version record of the .exe, the installer's script (compiled) and the
# Windows Installer package.
set -euo pipefail
cd "$(dirname "$0")/../.."
preset=$1
tree=build/$preset-quoted
names='Scuola "G. Galilei" & <Figli> d'"'"'Italia – Città'
street='Via dell'"'"'Aquila 5, $HOME `Piano` 2\3'
town='00100 Roma (RM) — «Sede»'
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --preset "$preset" -B "$tree" -DRETTANGOLO_BUILD_TESTS=OFF -DRETTANGOLO_BUILD_BENCH=OFF \
    -DRETTANGOLO_CREDITS_NAMES="$names" -DRETTANGOLO_CREDITS_STREET="$street" \
    -DRETTANGOLO_CREDITS_TOWN="$town" >/dev/null
cmake --build "$tree" --target rettangolo

program=$(find "$tree" -maxdepth 2 -type f \( -name rettangolo -o -name rettangolo.exe \) | head -n 1)
[ -n "$program" ] || fail "no program was built in $tree"
for text in "$names" "$street" "$town"; do
    grep -qaF -- "$text" "$program" || fail "the program does not hold: $text"
done

case $preset in
windows)
    python3 packaging/windows/check_version_record.py --exe "$program" \
        --version "$(. "$tree/identity.sh" && echo "$RETTANGOLO_DISPLAY_VERSION")" \
        --company "$names"
    (cd "$tree" && cpack -G NSIS >/dev/null) || fail "the installer's script does not compile"
    cmake --build "$tree" --target rettangolo_msi >/dev/null 2>&1 ||
        fail "the Windows Installer package does not build"
    msi=$(ls "$tree"/Rettangolo-*-win64.msi)
    manufacturer=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^Manufacturer\t//p')
    [ "$manufacturer" = "$names" ] || fail "the Windows Installer package's manufacturer is '$manufacturer'"
    ;;
*)
    desktop=$(ls "$tree"/packaging/*.desktop)
    metainfo=$(ls "$tree"/packaging/*.metainfo.xml)
    desktop-file-validate "$desktop"
    appstreamcli validate --no-net "$metainfo"
    developer=$(python3 -c 'import sys, xml.etree.ElementTree as t
print(t.parse(sys.argv[1]).getroot().findtext("developer_name"))' "$metainfo")
    [ "$developer" = "$names" ] || fail "the metainfo credits '$developer'"
    cmake --build "$tree" --target rettangolo_documents >/dev/null
    # The manual pages as man shows them, on lines long enough for each text.
    for page in "$tree"/packaging/man/rettangolo.1 "$tree"/packaging/man/it/rettangolo.1; do
        shown=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man --warnings -E UTF-8 -l "$page" 2>&1)
        for text in "$names" "$street" "$town"; do
            grep -qF -- "$text" <<<"$shown" || fail "$page does not show: $text"
        done
    done
    # The changelog's maintainer and the copyright's holder.
    maintainer=$(dpkg-parsechangelog -l "$tree/packaging/changelog" -S Maintainer)
    [ "$maintainer" = "$names <rettangolo@example.org>" ] || fail "the changelog's maintainer is '$maintainer'"
    year=$(. "$tree/identity.sh" && echo "${RETTANGOLO_RELEASE_DATE%%-*}")
    grep -qxF "Copyright: $year $names" "$tree/packaging/copyright" || fail "the copyright does not credit $names"
    ;;
esac
echo "Quoted identity: every text arrived as written ($preset)."
