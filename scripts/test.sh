#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Rettangolo with every warning an error and runs all its tests:
# headless ones on Qt's offscreen platform, the end-to-end one on its own
# virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --workflow --preset tests
