#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of rettangolo against a bare Qt window with one line edit, built in
# the same run: time from exec to the MapNotify of the titled window, and
# VmRSS 300 ms later, over ROUNDS rounds (or PAIRS; 10 unless set) that
# start each program in turn. Prints the medians and the ratios rettangolo /
# bare Qt.
# A third program, the bare window plus a caption in each of the form's three
# text fonts, shows how much of the difference the fonts alone make.
#   bench/startup.sh            # builds into build/bench first
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${ROUNDS:-${PAIRS:-10}}
source bench/start_up_programs.sh

results=$(mktemp)
# One warm-up run of each, so all start from a warm file cache.
for entry in "${programs[@]}"; do
    read -r _ title program <<<"$entry"
    "$build/bench/map_timer" "$title" "$program" >/dev/null
done
for _ in $(seq "$rounds"); do
    for entry in "${programs[@]}"; do
        read -r name title program <<<"$entry"
        echo "$name $("$build/bench/map_timer" "$title" "$program")" >>"$results"
    done
done

python3 - "$results" "$rounds" <<'PY'
import statistics, sys
runs = {"rettangolo": [], "bare": [], "fonts": []}
for line in open(sys.argv[1]):
    name, ms, rss = line.split()
    runs[name].append((float(ms), int(rss)))
def medians(name):
    return (statistics.median(r[0] for r in runs[name]),
            statistics.median(r[1] for r in runs[name]))
ms_r, rss_r = medians("rettangolo")
ms_b, rss_b = medians("bare")
ms_f, rss_f = medians("fonts")
print(f"{sys.argv[2]} rounds, medians")
print(f"  rettangolo        : {ms_r:7.1f} ms to map, {rss_r / 1024:6.1f} MiB resident")
print(f"  bare Qt           : {ms_b:7.1f} ms to map, {rss_b / 1024:6.1f} MiB resident")
print(f"  bare Qt + 3 fonts : {ms_f:7.1f} ms to map, {rss_f / 1024:6.1f} MiB resident")
print(f"  rettangolo / bare Qt          : {ms_r / ms_b:6.3f} in time (target <= 1.10), "
      f"{rss_r / rss_b:6.3f} in memory (target <= 1.15)")
print(f"  bare Qt + 3 fonts / bare Qt   : {ms_f / ms_b:6.3f} in time, {rss_f / rss_b:6.3f} in memory")
print(f"  rettangolo / bare Qt + 3 fonts: {ms_r / ms_f:6.3f} in time, {rss_r / rss_f:6.3f} in memory")
PY
rm -f "$results"
