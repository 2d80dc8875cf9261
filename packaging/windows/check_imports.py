#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_imports.py <objdump> <program.exe>: the program must need nothing but
Windows' own DLLs. Lists the DLLs its import table names and fails on any
that Windows does not ship itself (Qt's, the compiler's runtimes, ...)."""
import re
import subprocess
import sys

# DLLs every Windows 10 and 11 installation has.
SYSTEM = {
    "advapi32", "authz", "bcrypt", "comctl32", "comdlg32", "crypt32", "d2d1", "d3d11",
    "d3d12", "d3d9", "dwmapi", "dwrite", "dxgi", "gdi32", "imm32", "kernel32", "mpr",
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
    for dll in foreign:
        print("FAIL: not a Windows system DLL:", dll)
    return 1 if foreign else 0


if __name__ == "__main__":
    sys.exit(main())
