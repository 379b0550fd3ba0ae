#!/usr/bin/env bash
# The window program's command line: help, usage errors and the version are answered with no
# display at all, and a script named in bytes that are no valid UTF-8 is opened as it is named.
source "$(dirname "$0")/lib.sh"

app="$1/glimmerquill"
# No display and no platform chosen, as on a console or over ssh.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@"; }

status=0
no_display --help-all >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
[ "$status" = 0 ] || e2e_fail "--help-all ended with status $status: $(cat "$E2E_TMP/err")"
grep -q -- '--help-all' "$E2E_TMP/out" || e2e_fail "--help-all printed no help"
grep -q -- '--platform <platformName' "$E2E_TMP/out" || e2e_fail "--help-all showed no Qt option"
no_display --help | grep -q -- '--version' || e2e_fail "--help printed no help"
if no_display --help | grep -q -- '--platform'; then e2e_fail "--help shows the Qt options"; fi

for option in --bogus -x -qwindowtitl; do
  status=0
  no_display "$option" "file.cfg" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
  [ "$status" = 2 ] || e2e_fail "$option ended with status $status"
  name=${option#-}
  name=${name#-}
  printf "glimmerquill: Unknown option '%s'.\n" "$name" | cmp -s - "$E2E_TMP/err" ||
    e2e_fail "$option said: $(cat "$E2E_TMP/err")"
  [ ! -s "$E2E_TMP/out" ] || e2e_fail "$option printed: $(cat "$E2E_TMP/out")"
done
status=0
no_display -platform offscreen a.cfg b.cfg 2>"$E2E_TMP/err" || status=$?
[ "$status" = 2 ] || e2e_fail "two files ended with status $status"
grep -q 'only one file' "$E2E_TMP/err" || e2e_fail "two files said: $(cat "$E2E_TMP/err")"
[ "$(no_display -platform offscreen --version)" = "$(no_display --version)" ] ||
  e2e_fail "a Qt option changed the version's answer"

# A name that is no valid UTF-8, given relative to the working folder.
mkdir -p "$E2E_TMP/scripts"
bad=$(printf 'bad\377.cfg')
printf 'name "^1Hi"\r\nwait 6\r\nname "^2Yo"\r\n' >"$E2E_TMP/scripts/$bad"
cd "$E2E_TMP/scripts"
e2e_start "$1" "$bad"
e2e_wait_title '^Glimmerquill - bad.*\.cfg$'
if xdotool search --onlyvisible --name '^Glimmerquill$' >/dev/null 2>&1; then
  e2e_fail "an error box came up"
fi
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
