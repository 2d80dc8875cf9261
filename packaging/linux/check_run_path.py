#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks where an executable tells the loader to look for its libraries.

    check_run_path.py <executable>          no empty or relative entry
    check_run_path.py --none <executable>   no run path at all (as installed)

An empty entry in RPATH or RUNPATH, or a relative one, is resolved against the
working directory: a library left there by anyone would be loaded in place of
the real one. A program installed under /usr finds its libraries in the
system's folders and needs no run path."""
import subprocess
import sys


def run_paths(executable):
    """The entries of every RPATH and RUNPATH in the dynamic section."""
    section = subprocess.run(["readelf", "--dynamic", "--wide", executable],
                             check=True, capture_output=True, text=True).stdout
    entries = []
    for line in section.splitlines():
        if "(RPATH)" in line or "(RUNPATH)" in line:
            value = line[line.index("[") + 1:line.rindex("]")]
            entries += value.split(":")
    return entries


def main(arguments):
    require_none = arguments[:1] == ["--none"]
    executable = arguments[-1]
    entries = run_paths(executable)
    if require_none and entries:
        sys.exit(f"{executable}: run path {':'.join(entries)!r}, expected none")
    unsafe = [e for e in entries if not (e.startswith("/") or e.startswith("$ORIGIN"))]
    if unsafe:
        sys.exit(f"{executable}: run path {':'.join(entries)!r} has empty or relative entries")
    print(f"{executable}: run path {':'.join(entries) or '(none)'}")


if __name__ == "__main__":
    main(sys.argv[1:])
