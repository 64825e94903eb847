#!/usr/bin/env bash
# `cmake --install` of a build, once to a prefix of its own and once staged with DESTDIR for /usr/local: each lays
# down the program, its Resources, the desktop entry and every icon size, and the program so laid down starts from
# another working folder on a virtual display, takes its files from the installed prefix, and quits cleanly.
#
#     installed_program.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"

# The width and height that a PNG file's header gives.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

check_laid_down() {
    local prefix=$1
    [ -x "$prefix/bin/grocery-house" ] || fail "no program in $prefix/bin"
    local resources="$prefix/share/grocery-house/Resources"
    [ -d "$resources" ] && [ ! -L "$resources" ] || fail "no Resources folder of its own in $prefix/share/grocery-house"
    [ -f "$resources/fonts/Quicksand-Bold.ttf" ] || fail "the Resources lack the font"
    [ -n "$(find "$resources/2x" -name '*.png' -print -quit)" ] || fail "the Resources lack the pictures"
    find "$resources" -name '.bake*' | grep -q . && fail "the baker's own records were installed"
    local entry="$prefix/share/applications/grocery-house.desktop"
    [ -f "$entry" ] || fail "no desktop entry"
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    grep -qx "Exec=grocery-house" "$entry" && grep -qx "Icon=grocery-house" "$entry" ||
        fail "the desktop entry does not start grocery-house with its icon"
    for size in 16 24 32 48 64 128 256 512; do
        local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/grocery-house.png"
        [ -f "$icon" ] || fail "no ${size}x${size} icon"
        [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
    done
}

# The installed program, started from the root folder: one frame of the title, then asked to quit.
check_starts() {
    local prefix=$1
    start_game "$prefix/bin/grocery-house"
    wait_for "scene MainScreen" 120
    grep -qF "files from $prefix/share/grocery-house/Resources," "$work/game.log" ||
        fail "the installed program did not take its files from $prefix/share/grocery-house/Resources"
    wait_for "first frame shown" 30
    quit_game
}

start_display

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
check_laid_down "$prefix"
check_starts "$prefix"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr/local >"$work/install.log" ||
    fail "cmake --install with DESTDIR failed"
[ -z "$(find "$work/stage" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "DESTDIR got files outside its usr"
check_laid_down "$work/stage/usr/local"
check_starts "$work/stage/usr/local"

echo "installed program: laid down and started from a prefix and from DESTDIR"
