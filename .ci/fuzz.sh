#!/usr/bin/env bash
# Builds the libFuzzer target for the number reader and writer with clang and
# runs it from the committed seed corpus for a bounded time (60 s unless
# FUZZ_SECONDS says otherwise). For a longer run:
#   FUZZ_SECONDS=3600 .ci/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang libclang-rt-14-dev
out=build/fuzz
mkdir -p "$out/corpus"
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
clang++ -std=c++20 -g -O1 -fPIC -Wall -Wextra -Wpedantic -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Iapp $(pkg-config --cflags Qt6Core) \
    tests/fuzz/fuzz_numbers.cpp app/runtime/numbers.cpp app/runtime/runtime_error.cpp \
    $(pkg-config --libs Qt6Core) -o "$out/fuzz_numbers"
# New inputs go to the scratch corpus; the committed seeds stay as they are.
"$out/fuzz_numbers" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=5 -max_len=4096 \
    -print_final_stats=1 "$out/corpus" tests/fuzz/corpus
