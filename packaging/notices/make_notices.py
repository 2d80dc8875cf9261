#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""make_notices.py ATTRIBUTIONS MAP BINARY OUT [TITLE=LICENCE_FILE...]

Writes OUT, the notices of the third-party code and data a program carries:
each entry of Qt's attribution records (ATTRIBUTIONS, as
gather_attributions.py wrote them) whose code the linker took in, as its
link map (MAP) shows, or whose file the program (BINARY) carries by name (a
font in its resources); then each TITLE with the text of its LICENCE_FILE
(a font the program carries itself)."""

import json
import re
import sys

# An object file the linker took from an archive, as GNU ld and wasm-ld
# write it in their maps: "libQt6Core.a(qstring.cpp.obj)".
ARCHIVE_MEMBER = re.compile(r"\(([^()/\s]+?)\.(?:obj|o)\)")
# An object file the linker was given by its path.
OBJECT_FILE = re.compile(r"([^/\s()]+?)\.(?:obj|o)(?=[\s:]|$)", re.MULTILINE)


def linked_sources(link_map):
    """The names of the source files whose objects the program links."""
    return set(ARCHIVE_MEMBER.findall(link_map)) | set(OBJECT_FILE.findall(link_map))


def carried(binary, name):
    """Whether the program carries a file of that name (a resource's name is
    kept in UTF-16, big-endian)."""
    return name.encode("utf-16-be") in binary or name.encode() in binary


def linked(entry, sources, binary):
    if entry.get("Always"):
        return True
    files = entry["Files"]
    if sources.intersection(files) or sources.intersection(entry["IncludedBy"]):
        return True
    data = [name for name in files if not name.endswith((".c", ".cc", ".cpp", ".h"))]
    return any(carried(binary, name) for name in data)


def notice(title, lines):
    rule = "=" * 78
    return "\n".join([rule, title, rule, ""] + lines + ["", ""])


def main():
    attributions, map_path, binary_path, out = sys.argv[1:5]
    extras = [argument.split("=", 1) for argument in sys.argv[5:]]
    with open(attributions, encoding="utf-8") as source:
        entries = json.load(source)
    with open(map_path, encoding="utf-8", errors="replace") as source:
        sources = linked_sources(source.read())
    with open(binary_path, "rb") as source:
        binary = source.read()

    chosen = sorted((entry for entry in entries if linked(entry, sources, binary)),
                    key=lambda entry: (not entry.get("Always"), entry["Name"].lower()))
    parts = ["Third-party notices\n\n"
             "This program carries the following code and data of others, each\n"
             "under its own licence, as its authors ask these notices to travel\n"
             "with it.\n\n"]
    for entry in chosen:
        lines = []
        for label, field in (("Version", "Version"), ("Homepage", "Homepage"),
                             ("Licence", "License")):
            if entry.get(field):
                lines.append(f"{label}: {entry[field]}")
        if entry.get("Copyright"):
            lines += ["", entry["Copyright"]]
        if entry.get("LicenseText"):
            lines += ["", entry["LicenseText"]]
        title = entry["Name"] if entry.get("Always") else f"{entry['Name']} (in Qt)"
        parts.append(notice(title, lines))
    for title, path in extras:
        with open(path, encoding="utf-8") as source:
            parts.append(notice(title, [source.read().strip()]))
    with open(out, "w", encoding="utf-8", newline="\n") as target:
        target.write("".join(parts))


if __name__ == "__main__":
    main()
