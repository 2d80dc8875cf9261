#!/usr/bin/env python3
"""Compiles rettangolo.rc with the MinGW resource compiler and reads the
version record back from the compiled resources: the version resource must be
resource 1 in Italian, with FileVersion and ProductVersion 1.00 in the block
041004B0 and the translation 0x0410, 1200."""
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RT_VERSION = 16


def compile_resources(windres, output):
    include = "/usr/x86_64-w64-mingw32/include"
    subprocess.run(
        [windres, "--preprocessor=cpp", "--preprocessor-arg=-xc",
         "--preprocessor-arg=-DRC_INVOKED", "--preprocessor-arg=-D_WIN32",
         "--preprocessor-arg=-D_WIN64", "--preprocessor-arg=-nostdinc",
         f"--preprocessor-arg=-I{include}", "-i", "rettangolo.rc", "-o", output, "-O", "res"],
        cwd=HERE, check=True)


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


def utf16(text):
    return text.encode("utf-16-le")


def main():
    windres = sys.argv[1] if len(sys.argv) > 1 else "x86_64-w64-mingw32-windres"
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "rettangolo.res")
        compile_resources(windres, output)
        data = open(output, "rb").read()
    versions = [r for r in resources(data) if r[0] == RT_VERSION]
    failures = []
    if len(versions) != 1:
        failures.append(f"expected one version resource, found {len(versions)}")
    else:
        _, name, language, body = versions[0]
        if name != 1:
            failures.append(f"version resource is named {name!r}, not 1 (is winver.h included?)")
        if language != 0x0410:
            failures.append(f"version resource language is {language:#06x}, not 0x0410")
        for text in ("041004B0", "FileVersion", "ProductVersion", "1.00"):
            if utf16(text) not in body:
                failures.append(f"{text} is missing")
        for key in ("FileVersion", "ProductVersion"):
            if not re.search(re.escape(utf16(key)) + b"(?:\x00\x00)+" + re.escape(utf16("1.00")), body):
                failures.append(f"{key} is not 1.00")
        translation = body.find(utf16("Translation"))
        if translation < 0 or struct.pack("<HH", 0x0410, 1200) not in body[translation:]:
            failures.append("Translation is not 0x0410, 1200")
    if not any(r[0] == 3 for r in resources(data)):  # RT_ICON
        failures.append("no icon")
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("version record: FileVersion 1.00, ProductVersion 1.00, Translation 0x0410 1200")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
