#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the version record of rettangolo.exe back, either from the built
program (--exe rettangolo.exe) or from the build's rettangolo.rc compiled with
the MinGW resource compiler (--windres x86_64-w64-mingw32-windres --rc FILE):
the version resource must be resource 1 in Italian, with FileVersion and
ProductVersion the project's version (--version, e.g. 1.00) in the block
041004B0 and the translation 0x0410, 1200, and an icon must be there; and the
application manifest, resource 1 of its type: run as the invoker, Windows 10
and 11 supported, per-monitor v2 DPI awareness (what Qt asks for)."""
import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def manifest_failures(found):
    manifests = [r for r in found if r[0] == RT_MANIFEST]
    if len(manifests) != 1 or manifests[0][1] != 1:
        return [f"expected one application manifest named 1, found {[r[1] for r in manifests]}"]
    root = ElementTree.fromstring(manifests[0][3])
    failures = []
    levels = [e.get("level") for e in root.iter() if e.tag.endswith("}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        failures.append(f"the manifest's execution level is {levels}, not asInvoker")
    systems = [e.get("Id") for e in root.iter() if e.tag.endswith("}supportedOS")]
    if WINDOWS_10 not in systems:
        failures.append(f"the manifest does not name Windows 10 and 11 as supported: {systems}")
    awareness = [e.text for e in root.iter() if e.tag.endswith("}dpiAwareness")]
    if awareness != ["PerMonitorV2"]:
        failures.append(f"the manifest's DPI awareness is {awareness}, not PerMonitorV2")
    return failures


def compile_resources(windres, rc, output):
    include = "/usr/x86_64-w64-mingw32/include"
    subprocess.run(
        [windres, "--preprocessor=cpp", "--preprocessor-arg=-xc",
         "--preprocessor-arg=-DRC_INVOKED", "--preprocessor-arg=-D_WIN32",
         "--preprocessor-arg=-D_WIN64", "--preprocessor-arg=-nostdinc",
         f"--preprocessor-arg=-I{include}", "-i", os.path.basename(rc), "-o", output,
         "-O", "res"],
        cwd=os.path.dirname(os.path.abspath(rc)), check=True)


def read_id(data, offset):
    """A type or name: an ordinal (0xFFFF, id) or a zero-ended UTF-16 string."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def resources(data):
    offset = 0
    while offset < len(data):
        size, header = struct.unpack_from("<II", data, offset)
        kind, at = read_id(data, offset + 8)
        name, at = read_id(data, at)
        at = (at + 3) & ~3
        _, _, language = struct.unpack_from("<IHH", data, at)
        body = data[offset + header:offset + header + size]
        yield kind, name, language, body
        offset = (offset + header + size + 3) & ~3


def pe_resources(image):
    """The resources of a PE image as (type, name, language, body)."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    if resource_rva == 0:
        return
    table = optional + optional_size

    def offset_of(rva):
        for i in range(sections):
            size, address, _, raw = struct.unpack_from("<IIII", image, table + i * 40 + 8)
            if address <= rva < address + max(size, 1):
                return rva - address + raw
        raise ValueError(f"RVA {rva:#x} is in no section")

    base = offset_of(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, base + directory + 12)
        for i in range(named + numbered):
            ident, target = struct.unpack_from("<II", image, base + directory + 16 + i * 8)
            if ident & 0x80000000:
                at = base + (ident & 0x7FFFFFFF)
                length = struct.unpack_from("<H", image, at)[0]
                ident = image[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield ident, target

    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for language, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + leaf)
                at = offset_of(rva)
                yield kind, name, language, image[at:at + size]


def utf16(text):
    return text.encode("utf-16-le")


def main():
    parser = argparse.ArgumentParser()
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--exe", help="the built program")
    source.add_argument("--windres", help="the resource compiler for --rc")
    parser.add_argument("--rc", help="the build's rettangolo.rc, with --windres")
    parser.add_argument("--version", required=True, help="the project's version, e.g. 1.00")
    parser.add_argument("--company", help="the CompanyName the record must carry")
    arguments = parser.parse_args()
    if arguments.windres and not arguments.rc:
        parser.error("--windres needs --rc")
    version = arguments.version
    if arguments.exe:
        with open(arguments.exe, "rb") as program:
            found = list(pe_resources(program.read()))
    else:
        with tempfile.TemporaryDirectory() as scratch:
            output = os.path.join(scratch, "rettangolo.res")
            compile_resources(arguments.windres, arguments.rc, output)
            with open(output, "rb") as compiled:
                found = list(resources(compiled.read()))
    versions = [r for r in found if r[0] == RT_VERSION]
    failures = []
    if len(versions) != 1:
        failures.append(f"expected one version resource, found {len(versions)}")
    else:
        _, name, language, body = versions[0]
        if name != 1:
            failures.append(f"version resource is named {name!r}, not 1 (is winver.h included?)")
        if language != 0x0410:
            failures.append(f"version resource language is {language:#06x}, not 0x0410")
        for text in ("041004B0", "FileVersion", "ProductVersion", version):
            if utf16(text) not in body:
                failures.append(f"{text} is missing")
        for key in ("FileVersion", "ProductVersion"):
            if not re.search(re.escape(utf16(key)) + b"(?:\x00\x00)+" + re.escape(utf16(version))
                             + b"\x00\x00", body):
                failures.append(f"{key} is not {version}")
        if arguments.company is not None and not re.search(
                re.escape(utf16("CompanyName")) + b"(?:\x00\x00)+"
                + re.escape(utf16(arguments.company)) + b"\x00\x00", body):
            failures.append(f"CompanyName is not {arguments.company}")
        translation = body.find(utf16("Translation"))
        if translation < 0 or struct.pack("<HH", 0x0410, 1200) not in body[translation:]:
            failures.append("Translation is not 0x0410, 1200")
    if not any(r[0] == 3 for r in found):  # RT_ICON
        failures.append("no icon")
    failures += manifest_failures(found)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"version record: FileVersion {version}, ProductVersion {version}, "
              "Translation 0x0410 1200; manifest: asInvoker, Windows 10 and 11, PerMonitorV2")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
