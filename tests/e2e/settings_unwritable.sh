#!/usr/bin/env bash
# A settings file that cannot be written: the close shows "Unable to write to ..." once, and the
# program still ends.
source "$(dirname "$0")/lib.sh"

e2e_prepare_app "$1"
# A folder in the file's place cannot be written as a file, not even by root.
mkdir "$E2E_APP_DIR/Glimmerquill.ini"
e2e_start "$1"

e2e_menu_exit
# The error box (its exact text is checked by the widget tests) has the application title as
# its caption, like the main window.
e2e_wait_for '[ "$(xdotool search --onlyvisible --name "^Glimmerquill$" | wc -l)" -ge 2 ]' 5 ||
  e2e_fail "no error box"
e2e_key Return
e2e_wait_exit
[ -d "$E2E_APP_DIR/Glimmerquill.ini" ] || e2e_fail "the settings folder was replaced"
e2e_log "ok"
