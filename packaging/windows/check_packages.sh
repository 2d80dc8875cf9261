#!/usr/bin/env bash
# check_packages.sh <folder>: checks the Windows packages built there. The
# zip holds the program and its licence and nothing else; the installer asks
# for no administrator rights, installs silently under wine for the current
# user (program, Start-menu entry, entry among the user's programs) and its
# uninstaller removes all of it again.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
folder=$(cd "$1" && pwd)
zip=$(ls "$folder"/Rettangolo-*-win64.zip)
setup=$(ls "$folder"/Rettangolo-*-win64-setup.exe)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

listing=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt rettangolo.exe " ] || fail "the zip holds: $listing"

grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup" ||
    fail "the installer asks for more than the user's own rights"
x86_64-w64-mingw32-objdump -f "$setup" | grep -q 'x86-64' ||
    fail "the installer is not a 64-bit program"

wine_environment "$(mktemp -d)"
trap 'wine_server -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
run_wine cmd /c exit >/dev/null 2>&1

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user_dir/AppData/Local/Programs/Rettangolo"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Rettangolo.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rettangolo'

run_wine "$setup" /S
wine_server -w
[ -f "$installed/rettangolo.exe" ] || fail "no rettangolo.exe in $installed"
[ -f "$shortcut" ] || fail "no Start-menu entry"
run_wine reg query "$key" /v DisplayName 2>/dev/null | grep -q Rettangolo ||
    fail "not listed among the user's programs"
cmp -s "$installed/rettangolo.exe" "$folder/rettangolo.exe" ||
    fail "the installed program is not the built one"

run_wine "$installed/Uninstall.exe" /S
wine_server -w
[ ! -e "$installed" ] || fail "uninstalling left $(ls "$installed")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start-menu entry"
if run_wine reg query "$key" >/dev/null 2>&1; then
    fail "uninstalling left the entry among the user's programs"
fi
echo "Windows packages: the zip holds the program alone; the installer installs for the user and uninstalls cleanly."
