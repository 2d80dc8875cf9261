#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeps the benchmarks compiling: builds them (without running them, since
# timings on a shared CI machine mean little) with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libbenchmark-dev libx11-dev
cmake --preset bench >/dev/null
cmake --build --preset bench
