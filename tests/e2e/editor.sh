#!/usr/bin/env bash
# The name editor on the real X server: a name typed with a caret code, Ctrl+digit and a symbol
# from the picker goes to the system clipboard as caret-code text and becomes a frame; a two-line
# clipboard text pastes as its first line only; the saved script holds both names.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"

# The editor has the focus when the window opens.
e2e_type 'ab^1cd'
e2e_key ctrl+3
e2e_type 'e'
# The symbol picker from the button beside the editor: Enter types the focused first symbol.
e2e_click 295 60
e2e_wait_dialog '^Add Symbol$' >/dev/null
e2e_key Return
e2e_key Escape
e2e_wait_for '! xdotool search --onlyvisible --name "^Add Symbol$"' 5 || e2e_fail "the picker stayed"
e2e_focus "$E2E_WIN"

e2e_key ctrl+a ctrl+c
clip=$(xclip -o -selection clipboard | od -An -tx1 | tr -d ' \n')
# ab^1cd^3e and the euro sign (byte 128) as UTF-8
[ "$clip" = "61625e3163645e3365e282ac" ] || e2e_fail "clipboard holds $clip"

e2e_key Return
printf 'x^2y\r\nsecond line' | xclip -selection clipboard
e2e_key ctrl+a ctrl+v
e2e_key Return

e2e_key ctrl+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$E2E_TMP/name.cfg"
e2e_key Return
e2e_wait_for '[ -f "$E2E_TMP/name.cfg" ]' 5 || e2e_fail "the script was not saved"

names=$(grep -a '^name' "$E2E_TMP/name.cfg" | od -An -c | tr -s ' \n' ' ')
expected=$(printf 'name "ab^1cd^3e\x80"\r\nname "x^2y"\r\n' | od -An -c | tr -s ' \n' ' ')
[ "$names" = "$expected" ] || e2e_fail "saved names:$names expected:$expected"
if grep -aq 'second' "$E2E_TMP/name.cfg"; then e2e_fail "the second clipboard line was saved"; fi

e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
