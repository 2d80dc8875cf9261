#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shutdown of rettangolo against a bare Qt window with one line edit, built in
# the same run: time from a window manager's close request on the window to
# the end of the process, over ROUNDS rounds (10 unless set) that start each
# program in turn. Prints the medians and the ratio rettangolo / bare Qt.
#   bench/shutdown.sh           # builds into build/bench first
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${ROUNDS:-10}
source bench/start_up_programs.sh

results=$(mktemp)
for _ in $(seq "$rounds"); do
    for entry in "${programs[@]}"; do
        read -r name title program <<<"$entry"
        echo "$name $("$build/bench/close_timer" "$title" "$program")" >>"$results"
    done
done

python3 - "$results" "$rounds" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, ms = line.split()
    runs.setdefault(name, []).append(float(ms))
median = {name: statistics.median(times) for name, times in runs.items()}
print(f"{sys.argv[2]} rounds, medians of close request to process end")
print(f"  rettangolo        : {median['rettangolo']:7.1f} ms (max {max(runs['rettangolo']):.1f})")
print(f"  bare Qt           : {median['bare']:7.1f} ms (max {max(runs['bare']):.1f})")
print(f"  rettangolo / bare Qt: {median['rettangolo'] / median['bare']:6.3f} in time")
PY
rm -f "$results"
