#!/usr/bin/env bash
# The real program in a window on a virtual display, played with real mouse clicks and key presses through the X
# server's test extension: a drag on the title let go while the window is away, then from the title into level 1's
# aisle and back out to the town map and the title with Escape; Escape on the title leaves the game running, and the
# window's close button ends it. What it reached is read from its log of scene changes.
#
#     window_clicks.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1
close_window=$2
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"

# Window points (from the top left) of what is clicked, in the 1280x768 window.
play_button="658 363"    # the title's big play button over the shop door
level_1_stall="470 645"  # the fruit stall of level 1 on the town map

start_display
start_game "$program"
wait_for "scene MainScreen" 120
window=$(xdotool search --sync --pid "$game_pid" | head -1)
[ -n "$window" ] || fail "the program's window was not found"

# click_until X Y SCENE SECONDS: clicks at X Y every second and a half until the program goes to SCENE. A click
# lands only while the scene that is meant to take it is still the running one.
click_until() {
    local x=$1 y=$2 scene=$3 deadline=$((SECONDS + $4)) from now
    from=$(last_scene)
    # The log is read once a round: the scene may change between two readings.
    while now=$(last_scene) && [ "$now" != "$scene" ]; do
        [ "$now" = "$from" ] || fail "the click on $x,$y led to $now, not $scene"
        [ $SECONDS -lt $deadline ] || fail "clicking at $x,$y did not lead from $from to $scene"
        xdotool mousemove --window "$window" $x $y click 1
        sleep 1.5
    done
}

# touch_ends: how many touches the title has heard end; it logs each one.
touch_ends() { grep -c 'Vec2(POSX' "$work/game.log" || true; }

# A drag held while the window goes away (a minimised window is unmapped) and let go while it is away: the first
# press after it comes back is a touch. The title hears touches once it has come in.
pavement="560 720"
deadline=$((SECONDS + 60))
while [ "$(touch_ends)" -eq 0 ]; do
    [ $SECONDS -lt $deadline ] || fail "the title heard no touch"
    xdotool mousemove --window "$window" $pavement click 1
    sleep 1
done
xdotool mousemove --window "$window" $pavement mousedown 1 mousemove --window "$window" 600 700
sleep 0.5
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool mouseup 1
sleep 0.5
xdotool windowmap --sync "$window"
sleep 1
before=$(touch_ends)
xdotool mousemove --window "$window" $pavement mousedown 1
sleep 0.3
xdotool mousemove --window "$window" 600 700 mouseup 1
sleep 1
[ "$(touch_ends)" -gt "$before" ] || fail "the first press after the window came back was not heard"

click_until $play_button LevelScreen 60
click_until $level_1_stall Phase_1 60

# escape_until SCENE: presses Escape every second and a half until the program goes to SCENE. A screen listens to
# the back key from a second after it is built.
escape_until() {
    local scene=$1 deadline=$((SECONDS + 30)) from now
    from=$(last_scene)
    while now=$(last_scene) && [ "$now" != "$scene" ]; do
        [ "$now" = "$from" ] || fail "Escape on $from led to $now, not $scene"
        [ $SECONDS -lt $deadline ] || fail "Escape did not lead from $from to $scene"
        xdotool key Escape
        sleep 1.5
    done
}

sleep 2
xdotool windowfocus "$window" 2>/dev/null || true  # keys go to the focused window
escape_until LevelScreen
escape_until MainScreen

# On the title the back key asks the host, and the game goes on: only the close button ends it. The title takes
# no key for its first five seconds.
deadline=$((SECONDS + 30))
until grep -q getInstance "$work/game.log"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before Escape reached the title"
    [ $SECONDS -lt $deadline ] || fail "Escape on the title did not reach the host"
    xdotool key Escape
    sleep 1.5
done
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "Escape on the title ended the program"
[ "$(last_scene)" = MainScreen ] || fail "Escape on the title led to $(last_scene)"

"$close_window" "$window" || fail "the window could not be asked to close"
wait_for_end
echo "window clicks: a press after coming back, title, town map, aisle and back to the title, then the close button"
