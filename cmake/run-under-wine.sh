#!/usr/bin/env bash
# run-under-wine.sh <program.exe> [arguments]: runs a Windows program of the
# cross build under wine, as CMAKE_CROSSCOMPILING_EMULATOR for ctest.
# Wine hands a program none of the QT_ variables of its environment (it
# passes WINEQT_FOO on as QT_FOO), so each is handed on that way.
set -euo pipefail

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z0-9_]*=' || true)

for wine in /usr/lib/wine/wine64 wine64 wine; do
    if command -v "$wine" >/dev/null; then
        exec "$wine" "$@"
    fi
done
echo "run-under-wine.sh: wine is not installed" >&2
exit 127
