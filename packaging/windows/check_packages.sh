#!/usr/bin/env bash
# check_packages.sh <folder>: checks the Windows packages built there. The
# zip holds the program, its licence and the third-party notices, nothing
# else; the installer asks
# for no administrator rights, installs silently under wine for the current
# user (program, Start-menu entry, entry among the user's programs, with its
# size); its uninstaller, run silently while the installed program is open
# (on a private X server), fails with exit code 2 and changes nothing, and
# once the program is closed removes all of it again.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
if [ "${1:-}" != --inside ]; then
    on_virtual_display "$0" --inside "$@"
    exit
fi
folder=$(cd "$2" && pwd)
zip=$(ls "$folder"/Rettangolo-*-win64.zip)
setup=$(ls "$folder"/Rettangolo-*-win64-setup.exe)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

listing=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt THIRD-PARTY-NOTICES.txt rettangolo.exe " ] || fail "the zip holds: $listing"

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
for file in rettangolo.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$installed/$file" ] || fail "no $file in $installed"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
run_wine reg query "$key" /v DisplayName 2>/dev/null | grep -q Rettangolo ||
    fail "not listed among the user's programs"
cmp -s "$installed/rettangolo.exe" "$folder/rettangolo.exe" ||
    fail "the installed program is not the built one"

size=$(run_wine reg query "$key" /v EstimatedSize 2>/dev/null | grep -o '0x[0-9a-fA-F]*' || true)
program_kib=$(( $(stat -c %s "$installed/rettangolo.exe") / 1024 ))
[ -n "$size" ] && [ $((size)) -ge "$program_kib" ] ||
    fail "the entry among the user's programs gives the size '${size:-none}', not at least $program_kib KiB"

# The program open: the uninstaller fails and changes nothing. (With _?= the
# uninstaller runs as it is, not from a copy, so its exit code is its own.)
"$(wine_program)" "$installed/rettangolo.exe" &
timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null ||
    fail "the installed program's window did not appear"
status=0
run_wine "$installed/Uninstall.exe" /S "_?=$(run_wine winepath -w "$installed" 2>/dev/null)" || status=$?
[ "$status" -eq 2 ] || fail "uninstalling while the program is open ended with $status, not 2"
[ -f "$installed/rettangolo.exe" ] && [ -f "$shortcut" ] && run_wine reg query "$key" >/dev/null 2>&1 ||
    fail "uninstalling while the program is open changed something"
wine_server -k
wait || true # the program, ended with the server

run_wine "$installed/Uninstall.exe" /S
wine_server -w
[ ! -e "$installed" ] || fail "uninstalling left $(ls "$installed")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start-menu entry"
if run_wine reg query "$key" >/dev/null 2>&1; then
    fail "uninstalling left the entry among the user's programs"
fi
echo "Windows packages: the zip holds the program alone; the installer installs for the user; the uninstaller leaves an open program alone and uninstalls cleanly."
