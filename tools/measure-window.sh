#!/usr/bin/env bash
# Measures the real program in a window on a virtual X server, as a child's first launch: the time to its first
# frame, its peak memory (the kernel's VmHWM) after some seconds on the title, and the processor time it takes in
# five seconds while its window is unmapped, as a minimised window is.
# usage: tools/measure-window.sh [PROGRAM] [SECONDS]
set -euo pipefail
program=$(realpath "${1:-build/release/grocery-house}")
seconds=${2:-12}

if [ -z "${MEASURE_INSIDE:-}" ]; then
    MEASURE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$seconds"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

XDG_DATA_HOME="$data" "$program" --size 1280x768 --verbose 2>"$data/log" &
pid=$!
sleep "$seconds"
grep -m1 "first frame" "$data/log" || echo "no first frame logged"
grep VmHWM "/proc/$pid/status"
window=$(xdotool search --sync --pid "$pid" | head -1)
xdotool windowunmap "$window"
sleep 1
before=$(ticks "$pid")
sleep 5
after=$(ticks "$pid")
echo "processor time while unmapped: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms in 5 s"
xdotool windowmap "$window"
sleep 1
grep VmHWM "/proc/$pid/status"
kill "$pid"
wait "$pid" 2>/dev/null || true
