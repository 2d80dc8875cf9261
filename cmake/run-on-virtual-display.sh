#!/usr/bin/env bash
# run-on-virtual-display.sh COMMAND...: runs COMMAND on a private X server
# of its own, for the tests that need a real one.
set -euo pipefail
# shellcheck source=../scripts/lib.sh
source "$(dirname "$0")/../scripts/lib.sh"
on_virtual_display "$@"
