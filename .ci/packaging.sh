#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package and its debugging symbols' package and checks
# them (the package preset's tests, labelled packages: lintian, what they
# carry, installed with apt and started once under Xvfb); then builds once
# more for a school whose name needs quoting everywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scripts/setup.sh dpkg-dev desktop-file-utils appstream lintian man-db devscripts
cmake --workflow --preset package
tests/identity/check_quoted_identity.sh package
