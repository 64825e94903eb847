#!/usr/bin/env bash
# Measures the real program in a window on a virtual X server, as a child's first launch: the time to its first
# frame, its peak memory (the kernel's VmHWM) after some seconds on the title, and the processor time it takes on the
# title, then with its window in sight but without the focus (the game paused), then with its window unmapped, as a
# minimised window is.
# usage: tools/measure-window.sh [PROGRAM] [SECONDS] [MEASURED]
#   SECONDS on the title before anything is measured (12), MEASURED seconds of each processor time (5).
set -euo pipefail
program=$(realpath "${1:-build/release/grocery-house}")
seconds=${2:-12}
measured=${3:-5}

if [ -z "${MEASURE_INSIDE:-}" ]; then
    MEASURE_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$seconds" "$measured"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# processor_time WHAT: the processor time that the program takes in MEASURED seconds, after a second to settle.
processor_time() {
    sleep 1
    local before after
    before=$(ticks "$pid")
    sleep "$measured"
    after=$(ticks "$pid")
    echo "processor time $1: $(((after - before) * 1000 / $(getconf CLK_TCK))) ms in $measured s"
}

XDG_DATA_HOME="$data" "$program" --size 1280x768 --verbose 2>"$data/log" &
pid=$!
sleep "$seconds"
grep -m1 "first frame" "$data/log" || echo "no first frame logged"
grep VmHWM "/proc/$pid/status"
window=$(xdotool search --sync --pid "$pid" | head -1)
xdotool windowfocus --sync "$window"
processor_time "on the title"

# With no window manager, the focus goes to the screen's root window: the game's window stays in sight.
root=$(xdotool search --maxdepth 0 --name '' | head -1)
xdotool windowfocus "$root"
processor_time "in sight without the focus"

xdotool windowunmap "$window"
processor_time "while unmapped"
xdotool windowmap "$window"
sleep 1
grep VmHWM "/proc/$pid/status"
kill "$pid"
wait "$pid" 2>/dev/null || true
