#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_msi_tables.py <package.msi>: reads the Windows Installer package's
tables with msiinfo (msitools) and checks them by the rules of Windows
Installer's validation (the ICE rules) that apply to it and can be checked
without Windows:
  ICE03  every file, folder and shortcut name is a valid short (8.3) name, or
         a valid short name, "|" and the long name;
  ICE24  ProductCode an upper-case GUID, ProductVersion major.minor[.build],
         ProductLanguage a number;
  ICE27  the removal of older versions comes after InstallValidate and before
         InstallInitialize, and custom actions that change nothing come before
         InstallInitialize;
  ICE68  every custom action's type is a valid one: a DLL from the Binary
         table that exists there, run immediately and as the user (without
         impersonation only when deferred)."""
import os
import re
import subprocess
import sys
import tempfile

FORBIDDEN = set('\\?|><:/*"+,;=[] ')


def table(msi, name):
    # A table with streams (Binary) is exported with its streams as files,
    # into the folder it runs in: a scratch one.
    with tempfile.TemporaryDirectory() as scratch:
        text = subprocess.run(["msiinfo", "export", msi, name], check=True, cwd=scratch,
                              capture_output=True, text=True).stdout
    lines = text.replace("\r", "").split("\n")[3:]
    return [line.split("\t") for line in lines if line]


def short_name(name):
    base, dot, extension = name.partition(".")
    return (0 < len(base) <= 8 and len(extension) <= 3 and "." not in extension
            and (extension or not dot) and not (FORBIDDEN & set(name)))


def long_name(name):
    return 0 < len(name) <= 255 and not (set('\\?|><:/*"') & set(name)) and name.strip() == name


def name_failures(where, value):
    for part in value.split(":"):  # a folder's target:source names
        if part in (".", "SourceDir", "SOURCEDIR"):  # this folder; the package's own
            continue
        short, bar, full = part.partition("|")
        if not short_name(short) or (bar and not long_name(full)):
            yield f"ICE03: {where}: '{part}' is not a short name, or short|long"


def main():
    msi = os.path.abspath(sys.argv[1])
    failures = []
    for row in table(msi, "File"):
        failures += name_failures(f"File {row[0]}", row[2])
    for row in table(msi, "Directory"):
        failures += name_failures(f"Directory {row[0]}", row[2])
    for row in table(msi, "Shortcut"):
        failures += name_failures(f"Shortcut {row[0]}", row[2])

    properties = dict(row[:2] for row in table(msi, "Property"))
    if not re.fullmatch(r"\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}", properties.get("ProductCode", "")):
        failures.append(f"ICE24: ProductCode {properties.get('ProductCode')!r}")
    if not re.fullmatch(r"\d{1,3}\.\d{1,3}(\.\d{1,5})?", properties.get("ProductVersion", "")):
        failures.append(f"ICE24: ProductVersion {properties.get('ProductVersion')!r}")
    if not properties.get("ProductLanguage", "").isdigit():
        failures.append(f"ICE24: ProductLanguage {properties.get('ProductLanguage')!r}")

    sequence = {row[0]: int(row[2]) for row in table(msi, "InstallExecuteSequence")}
    validate, initialize = sequence.get("InstallValidate"), sequence.get("InstallInitialize")
    removal = sequence.get("RemoveExistingProducts")
    if removal is not None and not validate < removal < initialize:
        failures.append("ICE27: RemoveExistingProducts is not between InstallValidate and InstallInitialize")

    binaries = {row[0] for row in table(msi, "Binary")}
    for name, kind, source, *_ in table(msi, "CustomAction"):
        kind = int(kind)
        deferred = kind & 0x400
        if kind & 0x3F != 1:  # 1: a DLL stored in the Binary table
            failures.append(f"ICE68: {name} is of type {kind}, not a DLL from the Binary table")
        if kind & 0x800 and not deferred:
            failures.append(f"ICE68: {name} runs without impersonation but is not deferred")
        if source not in binaries:
            failures.append(f"ICE68: {name} names {source!r}, which the Binary table lacks")
        if name in sequence and not deferred and sequence[name] > initialize:
            failures.append(f"ICE27: {name}, immediate, comes after InstallInitialize")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{msi}: ICE03, ICE24, ICE27, ICE68 clean")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
