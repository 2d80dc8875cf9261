#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions each program runs from exec until it asks the X server to map
# its window (callgrind, which stops counting at the first xcb_map_window).
# Unlike wall times, these counts are the same from run to run, so small
# changes to start-up show up clearly. Same three programs as startup.sh.
#   bench/startup_instructions.sh       # builds into build/bench first
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh valgrind >/dev/null
source bench/start_up_programs.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the instruction count up to the first map request of the program.
instructions_to_map() {
    local out="$work/$1"
    valgrind --tool=callgrind --callgrind-out-file="$out" --dump-before=xcb_map_window \
        "$2" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 200); do
        [ -s "$out.1" ] && break
        sleep 0.3
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -n 's/^summary: //p' "$out.1"
}

counts=()
for entry in "${programs[@]}"; do
    read -r name _ program <<<"$entry"
    counts+=("$(instructions_to_map "$name" "$program")")
done
python3 - "${counts[@]}" <<'PY'
import sys
r, b, f = (int(n) for n in sys.argv[1:])
print("instructions to the map request")
print(f"  rettangolo        : {r / 1e6:6.1f} M")
print(f"  bare Qt           : {b / 1e6:6.1f} M")
print(f"  bare Qt + 3 fonts : {f / 1e6:6.1f} M")
print(f"  rettangolo / bare Qt          : {r / b:6.3f}")
print(f"  bare Qt + 3 fonts / bare Qt   : {f / b:6.3f}")
print(f"  rettangolo / bare Qt + 3 fonts: {r / f:6.3f}")
PY
