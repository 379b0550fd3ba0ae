#!/usr/bin/env bash
# Load of a hand-written script with an unknown command (answered Yes), a frame added, then Save
# with the warning about the skipped commands answered Yes: the ".bak" copy keeps the old bytes
# and the script gets the new ones.
source "$(dirname "$0")/lib.sh"

script="$E2E_TMP/my anim.cfg"
original='// hand-written\r\nseta cg_fov 90; name "^1Hi"\r\nwait 6; NAME ^2Hi\r\n'
printf "$original" >"$script"
e2e_start "$1"

e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key Return
e2e_wait_title '^Glimmerquill - my anim\.cfg$'

# A frame more (Add inserts it before the selected first row), then Save.
e2e_focus "$E2E_WIN"
e2e_type "Yo"
e2e_key Return
e2e_key ctrl+s
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key Return
e2e_wait_for '[ -f "$script.bak" ] && ! cmp -s "$script" "$script.bak"' 5 ||
  e2e_fail "no .bak copy, or the script was not rewritten"

e2e_expect_bytes "$script.bak" "$original"
e2e_expect_bytes "$script" \
  'set com_maxfps 30\r\nname "Yo"\r\nwait 1\r\nname "^1Hi"\r\nwait 6\r\nname "^2Hi"\r\nset com_maxfps 125\r\n'

# Nothing changed since the save: Exit asks nothing.
e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
