# What the tests of the real program share: a virtual display of their own, the program started on it with its
# log, and waits for what the log says. Sourced; the caller sets `work` to a fresh folder first.

display_pid=
game_pid=

stop_all() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop_all EXIT

fail() {
    echo "FAILED: $*" >&2
    if [ -f "$work/game.log" ]; then
        echo "--- the end of the program's log:" >&2
        grep -v '^ALSA' "$work/game.log" | tail -25 >&2
    fi
    exit 1
}

# A display the size of the window, so that the window stands at its top left corner.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "the virtual display did not start"
    export DISPLAY=":$(cat "$work/display")"
    xdotool getdisplaygeometry >/dev/null || fail "the virtual display $DISPLAY does not answer"
}

# start_game PROGRAM [options]: in its own home, with the log on, from the root folder (the program finds its files
# from where it lies, not from where it was started).
start_game() {
    local program
    program=$(realpath "$1")
    shift
    mkdir -p "$work/home"
    # Under the sanitizers, the leak check is left to the scripted player, which draws in memory: the system's
    # display and GL libraries keep memory to the end, some of it in modules already unloaded when it is checked.
    # The log is emptied here, not by the new process, so that no wait reads the last run's.
    : >"$work/game.log"
    (trap - EXIT && cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        exec "$program" --verbose --size 1280x768 "$@") >>"$work/game.log" 2>&1 &
    game_pid=$!
}

# wait_for TEXT SECONDS: until a line of the log holds TEXT.
wait_for() {
    local deadline=$((SECONDS + $2))
    until grep -qF -- "$1" "$work/game.log"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its log said \"$1\""
        [ $SECONDS -lt $deadline ] || fail "the log did not say \"$1\" within $2 s"
        sleep 0.2
    done
}

# The scene that the program went to last.
last_scene() {
    { grep -E '^ *[0-9.]+ scene ' "$work/game.log" || true; } | tail -1 | awk '{print $3}'
}

# quit_game: asks the program to end as a desktop does (SIGTERM reaches it as a quit request) and wants exit 0.
quit_game() {
    kill -TERM "$game_pid"
    wait_for_end
}

# wait_for_end: the program has been asked to end; it must, within 30 s and with exit code 0.
wait_for_end() {
    local status=0
    for _ in $(seq 300); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the program did not end within 30 s of being asked to"
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}
