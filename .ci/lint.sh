#!/usr/bin/env bash
# The fast checks, before anything is built: every C++ file as the repo's
# .clang-format writes it, every shell script clean of shellcheck's warnings,
# and the page's modules type-checked (TypeScript's checker on their JSDoc,
# pinned in tests/web's lock file). Says which file is off, and how.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-format shellcheck
if ! command -v npm >/dev/null; then
    scripts/setup.sh npm
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck --severity=warning
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
tests/web/node_modules/.bin/tsc -p web/tsconfig.json
echo "lint: formatting, shell scripts and the page's types clean"
