#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer target for the number reader and writer with clang
# (the fuzz preset) and runs it from the committed seed corpus for a bounded
# time (60 s unless FUZZ_SECONDS says otherwise). For a longer run:
#   FUZZ_SECONDS=3600 .ci/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out=build/fuzz
mkdir -p "$out/corpus"
# New inputs go to the scratch corpus; the committed seeds stay as they are.
"$out/tests/fuzz/fuzz_numbers" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=5 -max_len=4096 \
    -print_final_stats=1 "$out/corpus" tests/fuzz/corpus
