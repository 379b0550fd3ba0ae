#!/usr/bin/env bash
# glimmerquill.exe under Wine on a private X server, driven as a player would: a red and a
# green name typed and added, Save as (the bytes as the Linux program writes them), New, Load of
# the saved script, Export GIF; then in Russian, its boxes titled in Russian. With
# GQ_SCREENSHOT=FILE it leaves a picture of the window there.
#
#   window_e2e.sh WINDOWS_BIN_DIR LINUX_BIN_DIR
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/tests/e2e/lib.sh"
winBin=$(cd "$1" && pwd)
linuxBin=$(cd "$2" && pwd)

mkdir -p "$E2E_APP_DIR"
cp -r "$winBin"/*.exe "$winBin"/*.dll "$winBin"/qt.conf "$winBin"/platforms "$winBin"/styles \
  "$winBin"/translations "$E2E_APP_DIR/"
winpath() { winepath -w "$1" 2>/dev/null; }

e2e_start_x
# A Wine server left running by the console programs just before (it lingers a few seconds) has
# a desktop with no display, where this window would never show: the program gets a server of
# its own, started on this display.
wineserver -k >/dev/null 2>&1 || true
wineserver -w || true
(cd "$E2E_APP_DIR" && exec wine glimmerquill.exe >"$E2E_TMP/app.log" 2>&1 </dev/null) &
E2E_APP_PID=$!
# Wine takes its time the first time round.
E2E_WIN=$(e2e_find_window '^Glimmerquill$' 90) || e2e_fail "the main window did not appear"
e2e_focus "$E2E_WIN"
sleep 1

# Two frames: ^1Red and ^2Green, each with the delay shown beside Add.
e2e_key ctrl+1
e2e_type "Red"
e2e_key Return
e2e_type "^2Green"  # over the name Add left selected, a colour code typed as such
e2e_key Return
[ -n "${GQ_SCREENSHOT:-}" ] && e2e_screenshot "$GQ_SCREENSHOT"

saved="$E2E_TMP/red green.cfg"
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
sleep 0.5
e2e_key End  # the box proposes a name of its own: typed over
e2e_key shift+Home
e2e_type "$(winpath "$saved")"
e2e_key Return
e2e_wait_title '^Glimmerquill - red green\.cfg$'
e2e_expect_bytes "$saved" \
  'set com_maxfps 30\r\nname "^1Red"\r\nwait 1\r\nname "^2Green"\r\nset com_maxfps 125\r\n'
# The Linux program writes the same frames to the same bytes.
"$linuxBin/glimmerquill-cli" normalize "$saved" "$E2E_TMP/linux.cfg" 2>/dev/null ||
  e2e_fail "the Linux tool could not read the saved script"
cmp -s "$saved" "$E2E_TMP/linux.cfg" || e2e_fail "the Linux tool writes other bytes for these frames"

# New, then Load of what was saved.
e2e_focus "$E2E_WIN"
e2e_key ctrl+n
e2e_wait_title '^Glimmerquill$'
e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
sleep 0.5
e2e_key End  # the box proposes a name of its own: typed over
e2e_key shift+Home
e2e_type "$(winpath "$saved")"
e2e_key Return
e2e_wait_title '^Glimmerquill - red green\.cfg$'

# Export GIF of the whole script (the first row is selected after Load): the box as it stands,
# then the file dialog, then the box that says what was written.
gif="$E2E_TMP/red green.gif"
e2e_focus "$E2E_WIN"
e2e_key ctrl+g
e2e_wait_dialog '^Export GIF$' >/dev/null
e2e_key Return
e2e_wait_for "! xdotool search --onlyvisible --name '^Export GIF$' >/dev/null 2>&1" 10 ||
  e2e_fail "the Export GIF box stayed open"
e2e_wait_dialog '^Save GIF$' >/dev/null
sleep 0.5
e2e_key End  # the box proposes a name of its own: typed over
e2e_key shift+Home
e2e_type "$(winpath "$gif")"
e2e_key Return
e2e_wait_for "[ -s '$gif' ]" 20 || e2e_fail "$gif was not written"
e2e_wait_dialog '^Export GIF$' >/dev/null
e2e_key Return
frames=$(identify -format '%T ' "$gif" 2>/dev/null | wc -w)
[ "$frames" = 2 ] || e2e_fail "the GIF has $frames frames, expected 2"

e2e_focus "$E2E_WIN"
xdotool key alt+F4
e2e_wait_exit 20

# In Russian: the Effect box (Ctrl+E) and the Options menu (Alt and its Cyrillic letter, then the
# Game FPS item's) open titled in Russian; with GQ_SCREENSHOT_RU=FILE the window is pictured
# there with its File menu open.
(cd "$E2E_APP_DIR" && exec wine glimmerquill.exe --language ru >"$E2E_TMP/app-ru.log" 2>&1 </dev/null) &
E2E_APP_PID=$!
E2E_WIN=$(e2e_find_window '^Glimmerquill$' 90) || e2e_fail "the Russian window did not appear"
e2e_focus "$E2E_WIN"
sleep 1
e2e_type "Red"
e2e_key ctrl+e
e2e_wait_dialog '^Эффект$' >/dev/null
e2e_key Escape
e2e_focus "$E2E_WIN"
xdotool key --delay 80 alt+Cyrillic_en
sleep 0.5
xdotool key --delay 80 Cyrillic_che
e2e_wait_dialog '^Частота кадров игры$' >/dev/null
e2e_key Escape
e2e_focus "$E2E_WIN"
if [ -n "${GQ_SCREENSHOT_RU:-}" ]; then
  xdotool key --delay 80 alt+Cyrillic_ef
  sleep 0.5
  e2e_screenshot "$GQ_SCREENSHOT_RU"
  e2e_key Escape
fi
e2e_stop "$E2E_APP_PID"
E2E_APP_PID=""
e2e_log "ok"
