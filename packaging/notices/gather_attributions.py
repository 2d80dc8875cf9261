#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""gather_attributions.py SCANNED SOURCE OUT: from what Qt's attributions
scanner read from the Qt source tree SOURCE (SCANNED, its JSON output, with
absolute paths), writes OUT: each entry with its licence's text, the names of
the files it covers and of the code files that take those in by #include,
so that the source tree need not be kept."""

import json
import os
import re
import sys

# The files a program links in as code.
SOURCES = (".c", ".cc", ".cpp", ".cxx")


def split_list(value):
    return [part.strip() for part in value.split(",") if part.strip()]


def split_names(value):
    return [part for part in re.split(r"[,\s]+", value) if part]


INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def includers(root):
    """Each file name, and the code files that #include a file of that name."""
    found = {}
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if not name.endswith(SOURCES):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as code:
                for included in INCLUDE.findall(code.read()):
                    found.setdefault(os.path.basename(included), set()).add(name)
    return found


def taking_in(taken_in, files):
    """The code files that take in any of FILES, directly or through
    another."""
    found = set()
    waiting = list(files)
    while waiting:
        for includer in taken_in.get(waiting.pop(), set()):
            if includer not in found:
                found.add(includer)
                waiting.append(includer)
    return found - set(files)


def covered_files(entry):
    """The names of the files an entry covers: those it lists, else every
    file under its path."""
    path = entry["Path"]
    if entry.get("Files"):
        return sorted({os.path.basename(name) for name in split_names(entry["Files"])})
    if os.path.isfile(path):
        return [os.path.basename(path)]
    names = set()
    for _, _, files in os.walk(path):
        names.update(name for name in files if name.endswith(SOURCES))
    return sorted(names)


def licence_text(entry):
    texts = []
    paths = split_list(entry.get("LicenseFile", "")) + list(entry.get("LicenseFiles", []))
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as licence:
            texts.append(licence.read().strip())
    return "\n\n".join(texts)


def main():
    scanned, root, out = sys.argv[1:4]
    taken_in = includers(root)
    with open(scanned, encoding="utf-8") as source:
        entries = json.load(source)
    gathered = []
    for entry in entries:
        files = covered_files(entry)
        gathered.append({
            "Id": entry["Id"],
            "Name": entry["Name"],
            "Version": entry.get("Version", ""),
            "Homepage": entry.get("Homepage", ""),
            "License": entry.get("License", ""),
            "LicenseId": entry.get("LicenseId", ""),
            "Copyright": entry.get("Copyright", "").strip(),
            "LicenseText": licence_text(entry),
            "Files": files,
            "IncludedBy": sorted(taking_in(taken_in, files)),
        })
    # Qt itself, in every program built with it: its modules are under the
    # LGPL 3 (whose text builds on the GPL 3's, the program's own licence).
    with open(os.path.join(root, ".cmake.conf"), encoding="utf-8") as conf:
        version = re.search(r'QT_REPO_MODULE_VERSION "([^"]+)"', conf.read()).group(1)
    with open(os.path.join(root, "LICENSES", "LGPL-3.0-only.txt"), encoding="utf-8") as licence:
        lgpl = licence.read().strip()
    gathered.insert(0, {
        "Id": "qt", "Name": "Qt", "Version": version, "Homepage": "https://www.qt.io/",
        "License": "GNU Lesser General Public License v3.0 only", "LicenseId": "LGPL-3.0-only",
        "Copyright": "Copyright (C) The Qt Company Ltd. and other contributors.",
        "LicenseText": lgpl, "Files": [], "IncludedBy": [], "Always": True,
    })
    with open(out, "w", encoding="utf-8") as target:
        json.dump(gathered, target, indent=1, ensure_ascii=False)


if __name__ == "__main__":
    main()
