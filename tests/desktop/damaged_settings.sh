#!/usr/bin/env bash
# The real program on damaged settings, and killed at random moments while it stores them: it always starts, to
# the title screen, and quits cleanly; a damaged file is set aside whole and a new one written; what the program
# had stored before a kill is never set aside as damaged.
#
#     damaged_settings.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
source "$(dirname "$0")/desktop.sh"

data="$work/home/data/grocery-house"
settings="$data/settings.json"

# starts_and_quits: one run to the title screen and out, on whatever the data folder holds.
starts_and_quits() {
    start_game "$program"
    wait_for "scene MainScreen" 120
    quit_game
}

fresh_data() {
    rm -rf "$work/home"
    mkdir -p "$data"
}

start_display

# Damaged files: set aside whole as settings.json.damaged, and the program writes a good one of its own.
for damage in truncated garbage empty a-list; do
    fresh_data
    case $damage in
        truncated) printf '{"isOpenSettingPanel": true, "Phase5_Level": 7, "MyMultiLan' >"$settings" ;;
        garbage) printf '\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe{' >"$settings" ;;
        empty) : >"$settings" ;;
        a-list) printf '[1, 2, 3]' >"$settings" ;;
    esac
    cp "$settings" "$work/before"
    starts_and_quits
    cmp -s "$work/before" "$settings.damaged" || fail "$damage: the damaged file was not set aside whole"
    grep -q '"isOpenSettingPanel": true' "$settings" || fail "$damage: no new settings file was written"
done

# Values of the wrong types: the file is kept and the program reads them as defaults.
fresh_data
printf '{"MyMultiLanguageID": "fr", "IsLocalAppLanguage": "yes", "Phase5_Level": [7], "SpineResetData": true,
  "AdScaleRatio": "big", "AdView": 1e300, "GameLaunchFirstTime": {"no": 1}}' >"$settings"
starts_and_quits
[ ! -e "$settings.damaged" ] || fail "a file with values of the wrong types was set aside"

# A folder where the file belongs, and a data folder that cannot be made (a file stands in its place).
fresh_data
mkdir "$settings" && echo mine >"$settings/keep.txt"
starts_and_quits
[ "$(cat "$settings/keep.txt")" = mine ] || fail "the folder in the settings file's place was touched"
rm -rf "$work/home" && mkdir -p "$(dirname "$data")" && echo "not a folder" >"$data"
starts_and_quits
grep -q "cannot write the settings" "$work/game.log" || fail "an unwritable data folder gave no warning"

# Kills at random moments of the launch, which stores the progress, then a start on what they left.
fresh_data
RANDOM=7
for kill in $(seq 12); do
    start_game "$program"
    wait_for "main: the game is made" 120
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    [ ! -e "$settings.damaged" ] || fail "kill $kill left a damaged settings file"
done
starts_and_quits
[ ! -e "$settings.damaged" ] || fail "the kills left a damaged settings file"
grep -q '"isOpenSettingPanel": true' "$settings" || fail "no settings file after the kills"

echo "damaged settings: every start reached the title and quit cleanly"
