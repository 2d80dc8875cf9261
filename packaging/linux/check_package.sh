#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_package.sh CHECK TREE: checks the Debian package that CPack made in
# the build TREE (ctest -L packages runs each check once the package is made):
#   lintian    both packages, the program's and its debugging symbols':
#              no error, no warning;
#   contents   the desktop entry and the metainfo valid, the icons there, no
#              run path, every hardening on, the debugging symbols under the program's build id,
#              the manual pages (English, Italian) rendered with no warning;
#   installed  installed with apt (as root), its debugging symbols with dpkg,
#              dpkg --verify finds every file as packaged, the installed
#              program opens its window under Xvfb.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
check=$1
tree=$(cd "$2" && pwd)
deb=$(ls "$tree"/rettangolo_*.deb)
symbols=$(ls "$tree"/rettangolo-dbgsym_*.ddeb)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT

case $check in
lintian)
    for package in "$deb" "$symbols"; do
        report=$(lintian --fail-on error,warning "$package" 2>&1) || {
            echo "$report" >&2
            fail "lintian reports errors or warnings on $package"
        }
    done
    ;;
contents)
    dpkg-deb -x "$deb" "$staging"
    desktop-file-validate "$staging"/usr/share/applications/*.desktop
    appstreamcli validate --no-net "$staging"/usr/share/metainfo/*.metainfo.xml
    for icon in scalable/apps/io.github.rettangolo.rettangolo.svg 48x48/apps/io.github.rettangolo.rettangolo.png \
        128x128/apps/io.github.rettangolo.rettangolo.png; do
        test -s "$staging/usr/share/icons/hicolor/$icon" || fail "no icon $icon"
    done
    "$(dirname "$0")/check_run_path.py" --none "$staging"/usr/bin/rettangolo
    # Built with Debian's hardening: position independent, stack protected,
    # relocations read-only and bound at start, stacks probed. Two answers
    # cannot be yes here: fortified copies (the program makes no copy whose
    # size the compiler can know, so there is none to check), and control
    # flow protection (compiled in, but Debian 12's C library start files
    # are not marked for it, so the linker does not mark the program).
    hardening-check --nofortify --nocfprotection "$staging"/usr/bin/rettangolo ||
        fail "the program is not hardened"
    # The program is stripped; its symbols are in the other package, under
    # its build id.
    build_id=$(readelf -n "$staging"/usr/bin/rettangolo | sed -n 's/.*Build ID: //p')
    listing=$(dpkg-deb -c "$symbols")
    grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$listing" ||
        fail "no debugging symbols for build id $build_id in $symbols"
    # The manual pages, English and Italian, as man renders them.
    for page in man/man1/rettangolo.1.gz man/it/man1/rettangolo.1.gz; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$staging/usr/share/$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
    done
    ;;
installed)
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --reinstall "$deb" >/dev/null
    # With its debugging symbols, every installed file as packaged.
    as_root dpkg -i "$symbols" >/dev/null
    changed=$(dpkg --verify rettangolo rettangolo-dbgsym 2>&1)
    [ -z "$changed" ] || fail "dpkg --verify: $changed"
    dpkg -L rettangolo-dbgsym | grep -q '\.debug$' || fail "no debugging symbols installed"
    shot="$staging/installed.png"
    on_virtual_display "$(dirname "$0")/../../scripts/screenshot.sh" /usr/bin/rettangolo "$shot"
    test -s "$shot" || fail "the installed program showed no window"
    echo "The installed rettangolo opened its window."
    ;;
*)
    fail "no check named $check"
    ;;
esac
