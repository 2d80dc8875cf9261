#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-on-virtual-display.sh COMMAND...: runs COMMAND on a private X server
# of its own, for the tests that need a real one.
set -euo pipefail
# shellcheck source=../scripts/lib.sh
source "$(dirname "$0")/../scripts/lib.sh"
on_virtual_display "$@"
