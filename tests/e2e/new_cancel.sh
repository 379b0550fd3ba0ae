#!/usr/bin/env bash
# New with unsaved changes: Cancel keeps the frames (Save as still writes them), No discards them
# (a frame added afterwards is saved alone, Exit asks nothing, and the first script stays as it
# was). The caption cannot tell the two apart: New sets the one it already shows.
source "$(dirname "$0")/lib.sh"

script="$E2E_TMP/kept.cfg"
e2e_start "$1"

# The name editor has the focus at start; Enter adds its text as a frame.
e2e_type "Hi"
e2e_key Return

e2e_key ctrl+n
e2e_wait_dialog '^Confirmation$' >/dev/null
e2e_key Escape
e2e_focus "$E2E_WIN"

e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_key ctrl+a
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - kept\.cfg$'
e2e_expect_bytes "$script" 'name "Hi"\r\n'

# Add selected the editor's text, so typing replaces it: a second frame, unsaved.
e2e_focus "$E2E_WIN"
e2e_type "Yo"
e2e_key Return
e2e_key ctrl+n
e2e_wait_dialog '^Confirmation$' >/dev/null
e2e_key alt+n
e2e_wait_title '^Glimmerquill$'

e2e_focus "$E2E_WIN"
e2e_type "Z"
e2e_key Return
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_key ctrl+a
e2e_type "$E2E_TMP/after.cfg"
e2e_key Return
e2e_wait_title '^Glimmerquill - after\.cfg$'
e2e_expect_bytes "$E2E_TMP/after.cfg" 'name "Z"\r\n'

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_expect_bytes "$script" 'name "Hi"\r\n'
e2e_log "ok"
