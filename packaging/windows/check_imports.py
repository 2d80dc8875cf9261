#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_imports.py <objdump> <program.exe>: the program (or the Windows
Installer package's DLL) must need nothing but Windows' own DLLs. Lists the
DLLs its import table names and fails on any that Windows does not ship
itself (Qt's, the compiler's runtimes, ...). And it must be hardened as Windows expects: loaded anywhere in a 64-bit address
space (ASLR, high entropy), its data never run (DEP), and no section both
writable and executable."""
import re
import subprocess
import sys

# DLLs every Windows 10 and 11 installation has.
SYSTEM = {
    "advapi32", "authz", "bcrypt", "comctl32", "comdlg32", "crypt32", "d2d1", "d3d11",
    "d3d12", "d3d9", "dwmapi", "dwrite", "dxgi", "gdi32", "imm32", "kernel32", "mpr", "msi",
    "msvcrt", "netapi32", "ntdll", "ole32", "oleaut32", "setupapi", "shcore", "shell32",
    "shlwapi", "ucrtbase", "user32", "userenv", "uxtheme", "version", "winmm", "winspool.drv",
    "ws2_32", "wtsapi32",
}


def main():
    objdump, program = sys.argv[1:3]
    dump = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                          text=True).stdout
    dlls = sorted({name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)})
    if not dlls:
        print(f"FAIL: no imported DLL found in {program}")
        return 1
    foreign = [dll for dll in dlls
               if dll.removesuffix(".dll") not in SYSTEM and not dll.startswith("api-ms-win-")]
    print("imports:", " ".join(dlls))
    failures = [f"not a Windows system DLL: {dll}" for dll in foreign]
    characteristics = re.search(r"DllCharacteristics\s+[0-9a-fA-F]+\n((?:\t+\S+\n)*)", dump)
    flags = set(characteristics.group(1).split()) if characteristics else set()
    for flag in ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT"):
        if flag not in flags:
            failures.append(f"{flag} is off")
    headers = subprocess.run([objdump, "-h", program], check=True, capture_output=True,
                             text=True).stdout
    for name, attributes in re.findall(r"^\s*\d+\s+(\S+)\s.*\n\s+(.*)$", headers, re.MULTILINE):
        if "CODE" in attributes and "READONLY" not in attributes:
            failures.append(f"section {name} is both writable and executable")
    print("hardening:", " ".join(sorted(flags)))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
