#!/usr/bin/env bash
# Times the real program loading a script of 1,000,000 frames on a private X server, then scrolls
# the grid to the end and back, and reports the load time and the program's memory.
# E2E_SHOT=path.png keeps a picture of the grid at the end.
#   bash bench/million_frames.sh build/bin
source "$(dirname "$0")/../tests/e2e/lib.sh"

script="$E2E_TMP/million.cfg"
python3 "$(dirname "$0")/million_script.py" "$script"

e2e_start "$1"
rss() { awk '/^'"$1"':/ {print $2}' "/proc/$E2E_APP_PID/status"; }
e2e_log "before load: VmRSS $(rss VmRSS) kB"

e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$script"
start=$(date +%s%N)
xdotool key Return
e2e_wait_for "e2e_title '$E2E_WIN' | grep -q million" 120 || e2e_fail "the script did not load"
end=$(date +%s%N)
e2e_log "load: $(((end - start) / 1000000)) ms (from Enter in the file dialog to the new caption)"
e2e_log "after load: VmRSS $(rss VmRSS) kB, peak VmHWM $(rss VmHWM) kB"

# A fast load that lost frames is no success: save what was loaded and count it.
e2e_focus "$E2E_WIN"
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_key ctrl+a
e2e_type "$E2E_TMP/saved.cfg"
e2e_key Return
e2e_wait_for "e2e_title '$E2E_WIN' | grep -q saved" 120 || e2e_fail "the loaded frames were not saved"
counts() { awk '/^name /{n++} /^wait /{w += $2} END {print n + 0, w + 0}' "$1"; }
[ "$(counts "$E2E_TMP/saved.cfg")" = "$(counts "$script")" ] ||
  e2e_fail "frames or waits lost: loaded $(counts "$E2E_TMP/saved.cfg"), script $(counts "$script")"
[ "$(counts "$script")" = "1000000 $(awk '/^wait /{w += $2} END {print w}' "$script")" ] ||
  e2e_fail "the script does not hold a million frames"
e2e_log "frames and waits saved back: $(counts "$E2E_TMP/saved.cfg")"

e2e_focus "$E2E_WIN"
e2e_click 150 107
e2e_key End Page_Up shift+Up Home End Page_Up
# The last rows, with a selection: look at the picture to see the grid followed.
[ "${E2E_SHOT:-}" ] && e2e_screenshot "$E2E_SHOT"

e2e_menu_exit
e2e_wait_exit 30
