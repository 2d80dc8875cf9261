#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The fast checks, before anything is built: every C++ file as the repo's
# .clang-format writes it, every shell script clean of shellcheck's warnings,
# the page's modules type-checked (TypeScript's checker on their JSDoc,
# pinned in tests/web's lock file), and every file's licence stated (REUSE:
# a header where the file can carry one, .reuse/dep5 for the rest). Says
# which file is off, and how.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-format shellcheck reuse
if ! command -v npm >/dev/null; then
    scripts/setup.sh npm
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck --severity=warning
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
tests/web/node_modules/.bin/tsc -p web/tsconfig.json
reuse lint --quiet || reuse lint
echo "lint: formatting, shell scripts, the page's types and the licences clean"
