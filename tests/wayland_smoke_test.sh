#!/usr/bin/env bash
# The game under a real Wayland compositor, with no X server at all: headless
# sway is started here, the game runs on Qt's Wayland plugin, and what it
# does is seen from outside: grim's screenshot shows the sea, wtype's G sets
# sail (the voyage file records it), F11 goes full screen, and Ctrl+O's
# Choose Sea opens the editor (sway's tree shows both), and the window's
# place is not kept, since on Wayland it is the compositor's.
#   wayland_smoke_test.sh GAME SCREEN_PROBE
# Exits 77 (skipped, with the reason on its last line) where no compositor can start.
set -uo pipefail
game=$1
probe=$2
app_id=io.github.sorvane.Sorvane
sea_colour=0001F4
# The sea at the smallest zoom is 480 x 368 pixels; clouds and islands cover some.
least_sea_pixels=100000

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    [ -f "$work/sway.log" ] && tail -20 "$work/sway.log"
    [ -f "$work/game.log" ] && cat "$work/game.log"
    grim /tmp/wayland_smoke_failed.png 2>/dev/null && echo "the screen: /tmp/wayland_smoke_failed.png"
    exit 1
}

for tool in sway swaymsg grim wtype; do
    command -v "$tool" >/dev/null || skip "no $tool (Debian: sway grim wtype)"
done

work=$(mktemp -d)
# sway refuses to run as root: there it runs as nobody, in a runtime folder
# (with its configuration) of nobody's, outside the root's scratch folder.
runtime=$(mktemp -d)
sway_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT

# Waits up to five seconds for a condition, in tenths.
wait_for() {
    for _ in $(seq 50); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "running as root, and no setpriv to start sway as another user"
    chown nobody "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n' >"$runtime/sway.config"
env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" sway -c "$runtime/sway.config" >"$work/sway.log" 2>&1 &
sway_pid=$!
wait_for '[ -S "$runtime/wayland-1" ] && ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1' ||
    skip "headless sway did not start: $(tail -1 "$work/sway.log")"

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-1 SWAYSOCK
SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock)
unset DISPLAY
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"
QT_QPA_PLATFORM=wayland ALSOFT_DRIVERS=null "$game" >"$work/game.log" 2>&1 &
game_pid=$!

windows() { swaymsg -t get_tree | grep -c "\"app_id\": \"$app_id\""; }
sea_shown() {
    grim "$work/shot.png" 2>/dev/null && [ "$("$probe" "$work/shot.png" "$sea_colour")" -ge "$least_sea_pixels" ]
}
wait_for '[ "$(windows)" -ge 1 ]' || fail "no window of $app_id in sway's tree"
wait_for sea_shown || fail "the screenshot shows no sea ($("$probe" "$work/shot.png" "$sea_colour") pixels of #$sea_colour)"
echo "the sea drawn: $("$probe" "$work/shot.png" "$sea_colour") pixels of #$sea_colour"

# A new virtual keyboard's first key is lost while the window takes its
# keymap: wtype waits before it types.
wtype -s 400 g -s 200
voyage_sets_sail() { grep -qs ',"go"\]' "$HOME"/data/sorvane/voyages/*.voyage; }
wait_for voyage_sets_sail || fail "G did not set sail: no \"go\" in a voyage file"
echo "G set sail: the voyage file records it"

full_screen() { swaymsg -t get_tree | grep -B8 "\"app_id\": \"$app_id\"" | grep -q '"fullscreen_mode": 1'; }
! full_screen || fail "the window is full screen before F11"
wtype -s 200 -k F11 -s 200
wait_for full_screen || fail "F11 did not make the window full screen"
wait_for sea_shown || fail "the sea is not shown full screen"
echo "F11: full screen, the sea shown"
wtype -s 200 -k F11 -s 200
wait_for '! full_screen' || fail "F11 again did not bring the window back"
echo "F11 again: the window back"

# Ctrl+O: Choose Sea; Tab, Tab and Space: its Edit a Copy. (wtype's Alt
# reaches no Qt program here, so the menus' Alt letters cannot be typed.)
wtype -s 200 -M ctrl o -m ctrl -s 200
titled() { swaymsg -t get_tree | grep -q "\"name\": \"[^\"]*$1"; }
wait_for 'titled "Choose Sea"' || fail "Ctrl+O opened no Choose Sea"
wtype -s 600 -k Tab -s 100 -k Tab -s 100 -k space -s 200
wait_for 'titled "Sea Editor"' || fail "Choose Sea's Edit a Copy opened no editor window"
echo "Choose Sea > Edit a Copy: the editor's window open"

kill -TERM "$game_pid"
wait_for '! kill -0 "$game_pid" 2>/dev/null' || fail "the game did not end on SIGTERM"
game_pid=
conf=$HOME/config/sorvane/sorvane.conf
grep -q '^zoom=' "$conf" || fail "the view was not saved: $(cat "$conf")"
if grep -q '^geometry=' "$conf"; then
    fail "the window's place was saved, though the compositor keeps it"
fi
echo "the zoom kept, no window place"
