#!/usr/bin/env bash
# Builds Rettangolo with every warning an error and runs all its tests:
# headless ones on Qt's offscreen platform, the end-to-end one on its own
# virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/tests
ctest --test-dir build/tests --output-on-failure
