#!/usr/bin/env bash
# Undo on the real X server: a script loaded, a range of its frames deleted, Ctrl+Z in the name
# editor (which undoes only the typing there: a Save as shows the frames still gone), then Ctrl+Z
# in the grid, and Save as writes the original bytes again. Edit > Redo takes the range out once
# more.
source "$(dirname "$0")/lib.sh"

row_y() { echo $((88 + 19 * $1)); }  # centre of grid row $1; row 0 is the header
grid_x=150
editor_x=140 editor_y=60

script="$E2E_TMP/anim.cfg"
original='set com_maxfps 30\r\nname "^1One"\r\nwait 6\r\nname "^2Two"\r\nwait 3\r\nname "^3Three"\r\nwait 9\r\nname "^4Four"\r\nwait 6\r\nname "^5Five"\r\nset com_maxfps 125\r\n'
without_two_to_four='set com_maxfps 30\r\nname "^1One"\r\nwait 6\r\nname "^5Five"\r\nset com_maxfps 125\r\n'
printf "$original" >"$script"
e2e_start "$1"

e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - anim\.cfg$'
e2e_focus "$E2E_WIN"

save_as() {
  e2e_key ctrl+shift+s
  e2e_wait_dialog '^Save as$' >/dev/null
  e2e_type "$1"
  e2e_key Return
  e2e_wait_title "^Glimmerquill - $(basename "$1" | sed 's/\./\\./g')$"
  e2e_focus "$E2E_WIN"
}

# Frames Two to Four deleted.
e2e_click "$grid_x" "$(row_y 2)"
xdotool keydown shift
e2e_click "$grid_x" "$(row_y 4)"
xdotool keyup shift
e2e_key Delete
if [ "${E2E_SHOT:-}" ]; then
  e2e_click "$E2E_MENU_EDIT" 10
  e2e_screenshot "$E2E_SHOT"
  e2e_key Escape
fi

# Typing in the name editor, and Ctrl+Z there: the typing is undone, the frames stay deleted.
e2e_click "$editor_x" "$editor_y"
e2e_type "xy"
e2e_key ctrl+z
save_as "$E2E_TMP/deleted.cfg"
e2e_expect_bytes "$E2E_TMP/deleted.cfg" "$without_two_to_four"

# Ctrl+Z in the grid brings the frames back.
e2e_click "$grid_x" "$(row_y 1)"
e2e_key ctrl+z
save_as "$E2E_TMP/restored.cfg"
e2e_expect_bytes "$E2E_TMP/restored.cfg" "$original"

# Edit > Redo deletes them again. Undo is disabled, with nothing before the load to undo, so the
# first item that Down reaches is Redo.
e2e_menu "$E2E_MENU_EDIT" 1
save_as "$E2E_TMP/redone.cfg"
e2e_expect_bytes "$E2E_TMP/redone.cfg" "$without_two_to_four"

e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
