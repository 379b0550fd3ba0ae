#!/usr/bin/env bash
# The Edit menu, the title's mark and the recent files on the real X server: two names added (the
# title gains its mark of unsaved changes), Edit > Copy as script puts their lines on the system
# clipboard, Edit > Paste script reads them back as two more frames, and Save as writes all four
# (the mark goes). Then File > New and File > Recent files loads the script again. With
# E2E_SHOT=FILE the Edit menu is pictured there, open over the four frames.
source "$(dirname "$0")/lib.sh"
bin_dir=$1

script="$E2E_TMP/shared.cfg"
e2e_start "$bin_dir"

# Enter adds the name as a frame and leaves it selected, for the next to be typed over it.
e2e_type "Glim"
e2e_key Return
e2e_type "mer"
e2e_key Return
e2e_wait_title '^Glimmerquill\*$'

# The Edit menu's enabled items, which the keys reach: Undo, Select all, Copy as script, Paste
# script (Redo, and the grid's commands with only the empty row selected, are off).
e2e_menu "$E2E_MENU_EDIT" 3
clip=$(xclip -o -selection clipboard) || e2e_fail "nothing on the clipboard"
[ "$clip" = "$(printf 'name "Glim"\nwait 1\nname "mer"\nwait 1')" ] ||
  e2e_fail "Copy as script put [$clip] on the clipboard"

e2e_menu "$E2E_MENU_EDIT" 4
if [ "${E2E_SHOT:-}" ]; then
  e2e_click "$E2E_MENU_EDIT" 10
  e2e_screenshot "$E2E_SHOT"
  e2e_key Escape
fi

e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - shared\.cfg$'
e2e_expect_bytes "$script" \
  'set com_maxfps 30\r\nname "Glim"\r\nwait 1\r\nname "mer"\r\nwait 1\r\nname "Glim"\r\nwait 1\r\nname "mer"\r\nset com_maxfps 125\r\n'

# New, then the script again from File > Recent files, the third item of the File menu.
e2e_focus "$E2E_WIN"
e2e_menu "$E2E_MENU_FILE" 1
e2e_wait_title '^Glimmerquill$'
e2e_click "$E2E_MENU_FILE" 10
e2e_key Down Down Down Right Return
e2e_wait_title '^Glimmerquill - shared\.cfg$'

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
grep -q '^File1=.*shared\.cfg$' "$E2E_APP_DIR/Glimmerquill.ini" ||
  e2e_fail "the recent files are not kept in the settings"
e2e_log "ok"
