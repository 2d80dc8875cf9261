#!/usr/bin/env bash
# Builds Rettangolo with every warning an error and runs all its tests:
# headless ones on Qt's offscreen platform, the end-to-end one on its own
# virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --workflow --preset tests
