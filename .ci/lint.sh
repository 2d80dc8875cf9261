#!/usr/bin/env bash
# The fast checks, before anything is built: every C++ file as the repo's
# .clang-format writes it, and every shell script clean of shellcheck's
# warnings. Says which file is off, and how.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-format shellcheck
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck --severity=warning
echo "lint: formatting and shell scripts clean"
