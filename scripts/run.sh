#!/usr/bin/env bash
# Builds Rettangolo and starts it. Without a display, it starts the program
# on a virtual X server instead, saves a screenshot of the window and says
# where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRETTANGOLO_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
program=build/release/app/rettangolo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

echo "No display found: starting Rettangolo on a virtual X server to take a screenshot."
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$program_pid" "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=$display "$program" &
program_pid=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
sleep 0.5 # let the first frame be painted
mkdir -p screenshots
shot="$PWD/screenshots/rettangolo.png"
DISPLAY=$display import -window "$window" -frame "$shot"
echo "Screenshot of the window: $shot"
