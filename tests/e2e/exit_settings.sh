#!/usr/bin/env bash
# Game FPS and Exit on a real X server: the settings file beside the program is read at start,
# keeps what others wrote in it, and gets the four keys in order at the close.
source "$(dirname "$0")/lib.sh"

e2e_prepare_app "$1"
printf '; written by hand\n[Other]\nkey=value\n\n[Main]\nLoop=0\nGameFPS=0x40\n' \
  >"$E2E_APP_DIR/Glimmerquill.ini"
e2e_start "$1"

# Options > Game FPS shows the value read (0x40), fully selected; typing replaces it.
e2e_menu "$E2E_MENU_OPTIONS" 1
e2e_wait_dialog '^Game FPS$' >/dev/null
e2e_key ctrl+c
shown=$(xclip -o -selection clipboard)
[ "$shown" = 64 ] || e2e_fail "Game FPS showed '$shown'"
e2e_type 250
e2e_key Return
e2e_wait_for "! xdotool search --onlyvisible --name '^Game FPS$'" 5 || e2e_fail "the box stayed open"

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit

expected='; written by hand\n[Other]\nkey=value\n\n[Main]\nLoop=0\nGameFPS=250\nLoadPath=\nSavePath=\nExportPath=\nExportScale=2\nExportWidth=fit\nExportBackground=grey\nExportLastFrame=1000\n'
e2e_expect_bytes "$E2E_APP_DIR/Glimmerquill.ini" "$expected"
e2e_log "ok"
