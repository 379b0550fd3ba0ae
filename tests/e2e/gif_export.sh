#!/usr/bin/env bash
# GIF export on the real X server: a script loaded, a range of its frames selected, Ctrl+G, a
# path typed into the save dialog and Return; the GIF holds the range's frames with their delays.
source "$(dirname "$0")/lib.sh"

row_y() { echo $((88 + 19 * $1)); }  # centre of grid row $1; row 0 is the header
grid_x=150

# Five frames of 100, 200, 300, 400 and 20 ms (waits of 6, 12, 18 and 24 at 30 a second).
script="$E2E_TMP/five.cfg"
printf 'name "^1one"\r\nwait 6\r\nname "^2two"\r\nwait 12\r\nname "^3three"\r\nwait 18\r\nname "^4four"\r\nwait 24\r\nname "^5five"\r\n' >"$script"
gif="$E2E_TMP/range.gif"

e2e_start "$1"
e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - five\.cfg$'
e2e_focus "$E2E_WIN"

# Rows 2 to 4: "two", "three", "four".
e2e_click "$grid_x" "$(row_y 2)"
xdotool keydown shift
e2e_click "$grid_x" "$(row_y 4)"
xdotool keyup shift

e2e_key ctrl+g
e2e_wait_dialog '^Export GIF$' >/dev/null
e2e_type "$gif"
e2e_key Return
e2e_wait_for "[ -s '$gif' ]" 10 || e2e_fail "$gif was not written"

delays=$(identify -format '%T ' "$gif" 2>/dev/null || true)
[ "$delays" = "20 30 40 " ] || e2e_fail "frames' delays in hundredths are '$delays', expected '20 30 40 '"
size=$(identify -format '%wx%h\n' "$gif" 2>/dev/null | head -n1 || true)
[ "$size" = "341x20" ] || e2e_fail "the GIF is $size, expected 341x20"

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
