#!/bin/bash
# The game in a real window on a virtual X server with a window manager, driven with
# xdotool and looked at with screenshots: the letterboxed screen and input through it,
# fullscreen by both keys and by --fullscreen, the window icon, the first size on a
# 192-dpi screen, the idle loop and its paused banner, dated F12 screenshots, the exit
# dialog on Escape and a start without sound-library noise.
#   desktop_window_check.sh OVENLARK ASSETS WORKDIR
# Exits 77 (skipped) with a message when no X server can be started here.
set -u
game=$1 assets=$2 work=$3
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
failures=0

for tool in Xvfb openbox xdotool xwininfo xprop xmessage import convert; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/packages.txt lists it)"
done

# Under the sanitizers: the system's GL driver (unloaded at exit) and D-Bus leak a few
# blocks that no code of ours allocates. Leaks of our own are caught by the rest of the
# suite on SDL's dummy drivers; here only the exit status of a clean quit is asked for.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

rm -rf "$work" && mkdir -p "$work" || exit 1
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

# A virtual X server, on a display number it picks itself, with a window manager;
# exports DISPLAY.
start_x() { # WIDTHxHEIGHT DPI
    local fifo="$work/displayfd.$RANDOM" n
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi "$2" -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 n <"$fifo" || return 1
    rm -f "$fifo"
    export DISPLAY=":$n"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

# Starts the game; sets game_pid and win (its window id).
start_game() { # LOGFILE ARGS...
    local log=$1
    shift
    "$game" --assets "$assets" --data-dir "$work/data" "$@" >"$log.out" 2>"$log" &
    game_pid=$!
    pids+=($game_pid)
    win=$(timeout 15 xdotool search --sync --onlyvisible --name '^Ovenlark$' | head -1)
    [ -n "$win" ] || return 1
    sleep 1.5
}

stop_game() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
}
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core over SECONDS.
cpu_percent() { # PID SECONDS
    local a b
    a=$(cpu_ticks "$1")
    sleep "$2"
    b=$(cpu_ticks "$1")
    echo $(((b - a) * 100 / ($(getconf CLK_TCK) * $2)))
}
pixel() { # PNG X Y -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# The bars' pattern has three colours (base, lattice, dot).
is_bar() { case "$(pixel "$@")" in 42,27,19 | 53,35,25 | 60,41,29) return 0 ;; *) return 1 ;; esac; }
wait_for() { # SECONDS COMMAND... : polls until the command succeeds
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $until ] && return 1
        sleep 0.2
    done
}
effects() { grep -c "^sound: effect" "$1"; }
more_effects_than() { [ "$(effects "$1")" -gt "$2" ]; }
size_is() { [ "$(size_of "$1")" = "$2" ]; }
# The dialog's title is set as UTF-8 only, which xdotool's name search does not read.
dialog_open() { [ "$(xwininfo -root -tree | grep -c '"Ovenlark": ()')" -ge 1 ]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

start_x 1600x1000 96 || skip "no X server could be started (Xvfb: $(tail -1 "$work/xvfb.log"))"
echo "X server $DISPLAY"

# --- first start: the menu, with the log of every sound
start_game "$work/menu.log" --verbose --start menu || {
    fail "no game window appeared"
    cat "$work/menu.log"
    exit 1
}
[ "$(size_of "$win")" = "960x640" ] && pass "opens at 960 x 640" || fail "opens at $(size_of "$win")"
xprop -id "$win" _NET_WM_ICON | grep -q "Icon (128 x 128)" && pass "window has the 128 px icon" ||
    fail "no window icon"
if grep -q "ALSA lib" "$work/menu.log"; then
    fail "the sound library wrote to standard error"
else
    pass "no sound-library lines on standard error"
fi
[ "$(grep -c '^sound library' "$work/menu.log")" -le 1 ] && pass "at most one sound-library log line" ||
    fail "several sound-library log lines"

# --- shape: a wide window keeps a 3:2 screen between dark bars; a click on a bar does nothing
xdotool windowactivate --sync "$win"
xdotool windowsize --sync "$win" 1440 640
sleep 1
import -window "$win" "$work/wide.png"
if is_bar "$work/wide.png" 100 320 && is_bar "$work/wide.png" 1340 320 && ! is_bar "$work/wide.png" 300 320; then
    pass "1440 x 640 shows bars left and right of a 960 x 640 screen"
else
    fail "wide window is not letterboxed (pixels $(pixel "$work/wide.png" 100 320) / $(pixel "$work/wide.png" 300 320))"
fi
before=$(effects "$work/menu.log")
# The play button sits at design (300, 247): window (240 + 300, 640 - 247) in this window.
xdotool mousemove --window "$win" 100 393 click 1
sleep 0.5
[ "$(effects "$work/menu.log")" = "$before" ] && pass "a click on a bar touches nothing" ||
    fail "a click on a bar pressed something"
xdotool windowsize --sync "$win" 960 1000
sleep 1
import -window "$win" "$work/tall.png"
is_bar "$work/tall.png" 480 90 && is_bar "$work/tall.png" 480 910 && ! is_bar "$work/tall.png" 480 500 &&
    pass "960 x 1000 shows bars above and below" || fail "tall window is not letterboxed"
# Window managers keep the minimum when the player drags the border; it is a size hint.
xprop -id "$win" WM_NORMAL_HINTS | grep -q "minimum size: 480 by 320" && pass "minimum size 480 x 320" ||
    fail "no minimum size hint: $(xprop -id "$win" WM_NORMAL_HINTS)"
xdotool windowsize --sync "$win" 1440 640
sleep 1
xdotool mousemove --window "$win" 540 393 click 1
wait_for 3 more_effects_than "$work/menu.log" "$before" && pass "a click on the screen presses the play button" ||
    fail "the play button did not answer a click through the letterbox"

# --- fullscreen by F11 and by Alt+Enter, and back
for keys in F11 alt+Return; do
    xdotool windowactivate --sync "$win" key "$keys"
    if wait_for 5 size_is "$win" 1600x1000 && xprop -id "$win" _NET_WM_STATE | grep -q FULLSCREEN; then
        pass "$keys enters fullscreen"
    else
        fail "$keys: window $(size_of "$win"), $(xprop -id "$win" _NET_WM_STATE)"
    fi
    [ "$keys" = F11 ] && import -window root "$work/fullscreen.png"
    xdotool key "$keys"
    wait_for 5 size_is "$win" 1440x640 && pass "$keys leaves fullscreen" ||
        fail "$keys did not leave fullscreen ($(size_of "$win"))"
done
is_bar "$work/fullscreen.png" 20 500 && ! is_bar "$work/fullscreen.png" 800 500 &&
    pass "fullscreen 1600 x 1000 keeps the 3:2 screen" || fail "fullscreen picture is not letterboxed"

# --- F12 screenshots get new names
xdotool windowactivate --sync "$win" key F12
sleep 1.2
xdotool key F12
sleep 0.5
shots=$(ls "$work/data"/ovenlark-*.png 2>/dev/null | wc -l)
[ "$shots" = 2 ] && pass "two F12 presses keep two dated screenshots" || fail "$shots screenshots after two F12"

# --- idle: unfocused, the loop draws nothing and shows the paused banner
playing=$(cpu_percent "$game_pid" 3)
# Another program's window takes the focus, as when the player clicks elsewhere.
xmessage -geometry +0+0 "another program" &
other=$!
pids+=($other)
other_win=$(timeout 10 xdotool search --sync --onlyvisible --class xmessage | head -1)
xdotool windowactivate --sync "$other_win"
sleep 1
idle=$(cpu_percent "$game_pid" 3)
import -window "$win" "$work/paused.png"
echo "CPU: playing ${playing}%, unfocused ${idle}%"
[ "$idle" -le 5 ] && pass "unfocused CPU ${idle}% (playing ${playing}%)" || fail "unfocused CPU ${idle}%"
centre=$(pixel "$work/paused.png" 720 320)
IFS=, read -r r g b <<<"$centre"
# The banner is a cream plaque with the word in the outline's brown: either at the centre.
cream() { [ "$r" -gt 235 ] && [ "$g" -gt 220 ] && [ "$b" -gt 190 ] && [ $((r - b)) -gt 20 ]; }
brown() { [ "$r" -gt 54 ] && [ "$r" -lt 94 ] && [ "$g" -gt 22 ] && [ "$g" -lt 62 ] && [ "$b" -lt 44 ]; }
{ cream || brown; } && pass "paused banner shown" || fail "no paused banner at the centre ($centre)"
# The frozen frame stays under the banner (a lost frame shows as one flat colour).
colours=$(convert "$work/paused.png" -format %k info:)
[ "$colours" -gt 500 ] && pass "the last frame stays under the banner ($colours colours)" ||
    fail "the paused window shows a flat picture ($colours colours)"
kill "$other"
xdotool windowactivate --sync "$win"
# The key must reach the game, not the window that had the focus: wait until the window
# manager has moved it, and give a busy machine one more press if the first went nowhere.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_for 5 has_focus "$win"
sleep 0.5

# --- Escape is the back key: the exit dialog; Return picks Quit and the game ends cleanly
xdotool key Escape
if wait_for 5 dialog_open || { xdotool windowactivate --sync "$win" key Escape && wait_for 10 dialog_open; }; then
    pass "Escape opens the exit dialog"
    import -window root "$work/dialog.png"
    xdotool key Return
    if wait_for 5 has_ended "$game_pid"; then
        wait "$game_pid"
        rc=$?
        [ $rc = 0 ] && pass "Quit ends the game with 0" || fail "game exit code $rc"
    else
        fail "Quit did not end the game"
    fi
else
    fail "Escape opened no dialog: $(tail -2 "$work/menu.log")"
fi
stop_game

# --- --fullscreen starts in it
start_game "$work/full.log" --fullscreen || fail "no window with --fullscreen"
xprop -id "$win" _NET_WM_STATE | grep -q FULLSCREEN && [ "$(size_of "$win")" = "1600x1000" ] &&
    pass "--fullscreen starts fullscreen" || fail "--fullscreen: $(size_of "$win")"
kill "$game_pid" 2>/dev/null

# --- a 192-dpi screen: the first window is twice the usual size in pixels
start_x 2560x1600 192 || skip "no second X server"
start_game "$work/hidpi.log" --start menu || fail "no window at 192 dpi"
[ "$(size_of "$win")" = "1920x1280" ] && pass "192 dpi opens at 1920 x 1280" || fail "192 dpi: $(size_of "$win")"
import -window "$win" "$work/hidpi.png"
kill "$game_pid" 2>/dev/null

echo "screenshots in $work"
[ $failures = 0 ] || exit 1
