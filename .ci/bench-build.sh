#!/usr/bin/env bash
# Keeps the benchmarks compiling: builds them (without running them, since
# timings on a shared CI machine mean little) with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libbenchmark-dev libx11-dev
cmake --preset bench >/dev/null
cmake --build --preset bench
