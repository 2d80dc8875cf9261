#!/usr/bin/env bash
# Start-up of rettangolo against a bare Qt window with one line edit, built in
# the same run: time from exec to the MapNotify of the titled window, and
# VmRSS 300 ms later, over PAIRS alternating pairs (10 unless set). Prints
# the medians and the ratios rettangolo / bare Qt.
#   bench/startup.sh            # builds into build/bench first
set -euo pipefail
cd "$(dirname "$0")/.."

# Always on a private X server with no window manager: map_timer watches the
# root window for the programs' own windows being mapped.
if [ -z "${RETTANGOLO_BENCH_XVFB:-}" ]; then
    RETTANGOLO_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

pairs=${PAIRS:-10}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRETTANGOLO_BUILD_TESTS=OFF \
    -DRETTANGOLO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" >/dev/null

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

results=$(mktemp)
# One warm-up run of each, so both start from a warm file cache.
"$build/bench/map_timer" Form1 "$build/app/rettangolo" >/dev/null
"$build/bench/map_timer" Bare "$build/bench/bare_window" >/dev/null
for _ in $(seq "$pairs"); do
    echo "rettangolo $("$build/bench/map_timer" Form1 "$build/app/rettangolo")" >>"$results"
    echo "bare $("$build/bench/map_timer" Bare "$build/bench/bare_window")" >>"$results"
done

python3 - "$results" "$pairs" <<'PY'
import statistics, sys
runs = {"rettangolo": [], "bare": []}
for line in open(sys.argv[1]):
    name, ms, rss = line.split()
    runs[name].append((float(ms), int(rss)))
def medians(name):
    return (statistics.median(r[0] for r in runs[name]),
            statistics.median(r[1] for r in runs[name]))
ms_r, rss_r = medians("rettangolo")
ms_b, rss_b = medians("bare")
print(f"{sys.argv[2]} pairs, medians")
print(f"  rettangolo: {ms_r:7.1f} ms to map, {rss_r / 1024:6.1f} MiB resident")
print(f"  bare Qt   : {ms_b:7.1f} ms to map, {rss_b / 1024:6.1f} MiB resident")
print(f"  ratio     : {ms_r / ms_b:7.3f} in time (target <= 1.10), "
      f"{rss_r / rss_b:6.3f} in memory (target <= 1.15)")
PY
rm -f "$results"
