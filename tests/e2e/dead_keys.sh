#!/usr/bin/env bash
# Dead keys on the real X server: a dead circumflex then e types ê, a dead circumflex then Space
# types a caret, which with the 3 typed after it becomes a colour code, as the README promises.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"

# A German layout has the dead circumflex on a key of its own. A server that does not take the
# layout still gets the dead key: xdotool then binds its key symbol to a spare key code.
setxkbmap de 2>/dev/null || true

# The editor has the focus when the window opens.
e2e_key dead_circumflex e
e2e_key dead_circumflex space
e2e_key 3 x
e2e_key ctrl+a ctrl+c
clip=$(xclip -o -selection clipboard | od -An -tx1 | tr -d ' \n')
# ê^3x in UTF-8
[ "$clip" = "c3aa5e3378" ] || e2e_fail "clipboard holds $clip"

e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
