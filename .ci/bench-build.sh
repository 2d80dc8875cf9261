#!/usr/bin/env bash
# Keeps the benchmarks compiling: builds them (without running them, since
# timings on a shared CI machine mean little) with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libbenchmark-dev libx11-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRETTANGOLO_BUILD_TESTS=OFF \
    -DRETTANGOLO_BUILD_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/bench
