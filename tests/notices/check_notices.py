#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""check_notices.py MAP NOTICES [NAME...]: each library bundled with Qt that
the linker took in, as its link map MAP shows, has its notice in NOTICES (a
heading of its name), as have Qt itself and each NAME given."""

import re
import sys

# The libraries Qt bundles, by the archive the linker takes them from, and
# the name their notice goes by.
BUNDLED = {
    "Freetype": "Freetype 2",
    "Harfbuzz": "HarfBuzz-NG",
    "Libpng": "LibPNG",
    "Libjpeg": "LibJPEG-turbo",
    "Pcre2": "PCRE2",
    "ZLIB": "Data Compression Library (zlib)",
}
# Libraries Qt compiles into its own modules, by a source file of theirs.
COMPILED_IN = {
    "md4c.c": "MD4C",
    "bignum.cc": "Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles",
}


def main():
    map_path, notices_path, *names = sys.argv[1:]
    with open(map_path, encoding="utf-8", errors="replace") as source:
        link_map = source.read()
    with open(notices_path, encoding="utf-8") as source:
        headings = {line.removesuffix(" (in Qt)") for line in source.read().splitlines()}
    expected = {"Qt", *names}
    for archive in set(re.findall(r"libQt6Bundled(\w+)\.a\(", link_map)):
        if archive not in BUNDLED:
            sys.exit(f"FAIL: the program links Qt's bundled {archive}, which this check does not know")
        expected.add(BUNDLED[archive])
    for source_file, name in COMPILED_IN.items():
        if re.search(re.escape(source_file) + r"\.(obj|o)\)", link_map):
            expected.add(name)
    missing = sorted(expected - headings)
    if missing:
        sys.exit(f"FAIL: no notice for {', '.join(missing)} in {notices_path}")
    print(f"Notices for all it links: {', '.join(sorted(expected))}.")


if __name__ == "__main__":
    main()
