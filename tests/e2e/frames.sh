#!/usr/bin/env bash
# Frames on the real X server: two frames added with Enter (in the name editor and in the delay
# field) and one with the Add button, a frame cut and pasted at the end of the grid, delays changed
# through Modify delay and New duration from the grid's popup menu, then Save as, and the bytes of
# the script checked.
source "$(dirname "$0")/lib.sh"

# Window coordinates (the client area starts below the 18-pixel menu bar).
delay_x=335 delay_y=59
add_x=387 add_y=60
row_y() { echo $((88 + 19 * $1)); }  # centre of grid row $1; row 0 is the header
grid_x=150

e2e_start "$1"

# Enter in the name editor adds the name with the delay field's 20 ms.
e2e_type "One"
e2e_key Return
# The editor's text is selected after the Add, so typing replaces it.
e2e_type "Two"
# Enter in the delay field adds as well.
e2e_click "$delay_x" "$delay_y"
e2e_key ctrl+a
e2e_type "100"
e2e_key Return
# And the Add button.
e2e_click "$add_x" "$add_y"

# Frames: One 20, Two 100, Two 100. Cut the first and paste it into the empty row.
e2e_click "$grid_x" "$(row_y 1)"
e2e_key ctrl+x
e2e_click "$grid_x" "$(row_y 3)"
e2e_key ctrl+v

# Frames: Two 100, Two 100, One 20. Modify delay on the first: + 5 ms.
e2e_click "$grid_x" "$(row_y 1)"
xdotool mousemove --window "$E2E_WIN" "$grid_x" "$(row_y 1)" click 3
sleep 0.5
e2e_key Up Up Return
e2e_wait_dialog '^Modify delay$' >/dev/null
e2e_type "5"
e2e_key Return
e2e_focus "$E2E_WIN"

# New duration over the last two (100 + 20 ms) to 300 ms: 250 and 50.
e2e_click "$grid_x" "$(row_y 2)"
xdotool keydown shift
e2e_click "$grid_x" "$(row_y 3)"
xdotool keyup shift
xdotool mousemove --window "$E2E_WIN" "$grid_x" "$(row_y 2)" click 3
sleep 0.5
e2e_key Up Return
e2e_wait_dialog '^New duration$' >/dev/null
e2e_type "300"
e2e_key Return
e2e_focus "$E2E_WIN"
[ "${E2E_SHOT:-}" ] && e2e_screenshot "$E2E_SHOT"

script="$E2E_TMP/frames.cfg"
e2e_key ctrl+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - frames\.cfg$'

# 105 ms is 6 waits, 250 ms 15; the last frame's delay is not written.
e2e_expect_bytes "$script" \
  'set com_maxfps 30\r\nname "Two"\r\nwait 6\r\nname "Two"\r\nwait 15\r\nname "One"\r\nset com_maxfps 125\r\n'

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
