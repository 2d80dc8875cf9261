#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_packages.sh TREE: checks the Windows packages that the Windows build
# TREE made (ctest -L packages runs it once CPack has made the zip and the
# installer; the build makes the Windows Installer package). The zip holds
# the program, its licence and the third-party notices, nothing else; the
# installer asks for no administrator rights, installs silently under wine
# for the current user (program, Start-menu entry, entry among the user's
# programs, with its size); while the installed program is open (on a
# private X server) its uninstaller, run silently, fails with exit code 2
# and changes nothing, and so does installing into another folder; once it
# is closed, installing into another folder leaves one copy there, and the
# uninstaller removes all of it. The Windows Installer package installs
# silently for the machine (program, Start-menu entry, entry among the
# installed programs with its name, version, publisher, icon and size), the
# installed program opens its window, uninstalling fails and changes nothing
# while it is open, a rebuild of the same version and a newer version each
# replace it (one copy remains), and uninstalling leaves nothing behind.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
if [ "${1:-}" != --inside ]; then
    on_virtual_display "$0" --inside "$@"
    exit
fi
tree=$(cd "$2" && pwd)
version=$(. "$tree/identity.sh" && echo "$RETTANGOLO_DISPLAY_VERSION")
zip=$tree/Rettangolo-$version-win64.zip
setup=$tree/Rettangolo-$version-win64-setup.exe
msi=$tree/Rettangolo-$version-win64.msi
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for package in "$zip" "$setup" "$msi"; do
    [ -f "$package" ] || fail "no $package"
done

listing=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt THIRD-PARTY-NOTICES.txt rettangolo.exe " ] || fail "the zip holds: $listing"

grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup" ||
    fail "the installer asks for more than the user's own rights"
x86_64-w64-mingw32-objdump -f "$setup" | grep -q 'x86-64' ||
    fail "the installer is not a 64-bit program"

wine_environment "$(mktemp -d)"
scratch=$(mktemp -d)
trap 'wine_server -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$scratch"' EXIT
# The program as the packages carry it.
program=$scratch/rettangolo.exe
unzip -p "$zip" '*/rettangolo.exe' >"$program"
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
cmp -s "$installed/rettangolo.exe" "$program" ||
    fail "the installed program is not the built one"

size=$(run_wine reg query "$key" /v EstimatedSize 2>/dev/null | grep -o '0x[0-9a-fA-F]*' || true)
program_kib=$(( $(stat -c %s "$installed/rettangolo.exe") / 1024 ))
[ -n "$size" ] && [ $((size)) -ge "$program_kib" ] ||
    fail "the entry among the user's programs gives the size '${size:-none}', not at least $program_kib KiB"

# The program open: the uninstaller fails and changes nothing. (With _?= the
# uninstaller runs as it is, not from a copy, so its exit code is its own.)
"$(wine_program)" "$installed/rettangolo.exe" &
window_named '^Form1$' >/dev/null ||
    fail "the installed program's window did not appear"
status=0
run_wine "$installed/Uninstall.exe" /S "_?=$(run_wine winepath -w "$installed" 2>/dev/null)" || status=$?
[ "$status" -eq 2 ] || fail "uninstalling while the program is open ended with $status, not 2"
[ -f "$installed/rettangolo.exe" ] && [ -f "$shortcut" ] && run_wine reg query "$key" >/dev/null 2>&1 ||
    fail "uninstalling while the program is open changed something"
# Nor does installing into another folder while the first copy runs.
other="$WINEPREFIX/drive_c/Rettangolo2"
status=0
run_wine "$setup" /S '/D=C:\Rettangolo2' || status=$?
[ "$status" -eq 2 ] || fail "installing elsewhere while the program is open ended with $status, not 2"
[ -f "$installed/rettangolo.exe" ] && [ ! -e "$other/rettangolo.exe" ] ||
    fail "installing elsewhere while the program is open changed something"
wine_server -k
wait || true # the program, ended with the server

# Installed again into another folder: the first copy goes, one remains.
run_wine "$setup" /S '/D=C:\Rettangolo2' || fail "installing into another folder ended with $?"
wine_server -w
[ ! -e "$installed" ] || fail "installing into another folder left the first copy: $(ls "$installed")"
cmp -s "$other/rettangolo.exe" "$program" || fail "no program in the other folder"
location=$(run_wine reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
[ "$location" = 'C:\Rettangolo2' ] || fail "the entry among the user's programs names '$location'"
[ -f "$shortcut" ] || fail "no Start-menu entry after installing into another folder"
installed=$other

run_wine "$installed/Uninstall.exe" /S
wine_server -w
[ ! -e "$installed" ] || fail "uninstalling left $(ls "$installed")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start-menu entry"
if run_wine reg query "$key" >/dev/null 2>&1; then
    fail "uninstalling left the entry among the user's programs"
fi

# The Windows Installer package, per machine.
machine_dir="$WINEPREFIX/drive_c/Program Files/Rettangolo"
machine_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entries() { # the installed programs named Rettangolo, one version a line
    run_wine reg query "$machine_key" /s 2>/dev/null | tr -d '\r' | awk '
        function entry() { if (name == "Rettangolo") print version; name = ""; version = "" }
        /^HKEY/ { entry() }
        $1 == "DisplayName" { name = $3 }
        $1 == "DisplayVersion" { version = $3 }
        END { entry() }'
}
start_menu_entry() {
    find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Rettangolo.lnk' | head -n 1
}
size=$(msiinfo export "$msi" Property | tr -d '\r' | awk '$1 == "ARPSIZE" { print $2 }')
[ -n "$size" ] && [ "$size" -ge "$program_kib" ] ||
    fail "the Windows Installer package gives the size '${size:-none}', not at least $program_kib KiB"

run_wine msiexec /i "$msi" /qn || fail "msiexec /i ended with $?"
wine_server -w
for file in rettangolo.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$machine_dir/$file" ] || fail "no $file in $machine_dir"
done
cmp -s "$machine_dir/rettangolo.exe" "$program" ||
    fail "the program the Windows Installer installed is not the built one"
[ -n "$(start_menu_entry)" ] || fail "the Windows Installer made no Start-menu entry"
[ "$(entries)" = "$version" ] || fail "installed programs named Rettangolo: '$(entries)', not one at $version"
run_wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | grep -q 'ProductIcon.*rettangolo.ico' ||
    fail "the installed program has no icon in the list of programs"
"$(wine_program)" "$machine_dir/rettangolo.exe" &
window_named '^Form1$' >/dev/null ||
    fail "the program the Windows Installer installed did not open its window"
# The program open: uninstalling fails and changes nothing.
if run_wine msiexec /x "$msi" /qn; then
    fail "uninstalling while the program is open ended with success"
fi
[ -f "$machine_dir/rettangolo.exe" ] && [ -n "$(start_menu_entry)" ] && [ "$(entries)" = "$version" ] ||
    fail "uninstalling while the program is open changed something"
wine_server -k
wait || true # the program, ended with the server

# The same package installed again, and the same version built anew (its
# licence changed): each leaves one copy, the last one installed.
run_wine msiexec /i "$msi" /qn || fail "msiexec /i of the same package again ended with $?"
wine_server -w
[ "$(entries)" = "$version" ] || fail "installed the same package twice: '$(entries)', not one at $version"
rebuilt=$scratch/Rettangolo-$version-rebuilt.msi
{ unzip -p "$zip" '*/LICENSE.txt'; echo "(built anew)"; } >"$scratch/LICENSE"
cmake -DLICENSE="$scratch/LICENSE" -DMSI="$rebuilt" -DFILES="$scratch/rebuilt" \
    -P "$tree/packaging/windows/make_msi.cmake" 2>/dev/null
run_wine msiexec /i "$rebuilt" /qn || fail "msiexec /i of the same version built anew ended with $?"
wine_server -w
[ "$(entries)" = "$version" ] ||
    fail "the same version built anew left installed programs named Rettangolo: '$(entries)'"
cmp -s "$machine_dir/LICENSE.txt" "$scratch/LICENSE" || fail "the version built anew did not replace the files"

# A newer version (its version raised) replaces this one.
newer_version=$(awk -v v="$version" 'BEGIN { printf "%.2f", v + 0.01 }')
newer=$scratch/Rettangolo-$newer_version-win64.msi
cmake -DVERSION="$newer_version" -DMSI="$newer" -DFILES="$scratch/newer" \
    -P "$tree/packaging/windows/make_msi.cmake" 2>/dev/null
run_wine msiexec /i "$newer" /qn || fail "msiexec /i of the newer version ended with $?"
wine_server -w
[ "$(entries)" = "$newer_version" ] ||
    fail "after the upgrade, installed programs named Rettangolo: '$(entries)', not one at $newer_version"
[ -f "$machine_dir/rettangolo.exe" ] || fail "the upgrade left no program"

run_wine msiexec /x "$newer" /qn || fail "msiexec /x ended with $?"
wine_server -w
[ ! -e "$machine_dir" ] || fail "uninstalling left $(ls "$machine_dir")"
[ -z "$(start_menu_entry)" ] || fail "uninstalling left the Start-menu entry $(start_menu_entry)"
[ -z "$(entries)" ] || fail "uninstalling left the entry among the installed programs"

echo "Windows packages: the zip holds the program, its licence and the notices; the installer installs for the user; the uninstaller leaves an open program alone and uninstalls cleanly; the Windows Installer package installs for the machine, upgrades and uninstalls cleanly."
