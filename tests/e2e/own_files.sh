#!/usr/bin/env bash
# What a save in the real window may touch. A script that ends by running the player's own config
# is loaded (the window says that config is no part of the animation) and saved: the config stays
# as it was. Then the command line saves the same script and is held still half way (by the fault
# library): a Save in the window meanwhile says another save is running, names it, and changes
# nothing; the command line's save then ends whole.
# With E2E_SHOT_OWN=FILE the window's word on the config is pictured there, with
# E2E_SHOT_BUSY=FILE the error of the second save.
source "$(dirname "$0")/lib.sh"
bin_dir=$1
shim=$2

game="$E2E_TMP/game"
mkdir -p "$game"
printf 'name "^1Glim"\r\nwait 6\r\nname "^2mer"\r\nwait 6\r\nname "^3quill"\r\nwait 6\r\nexec myconfig.cfg\r\n' \
  >"$game/anim.cfg"
printf 'bind x "say mine"\r\n' >"$game/myconfig.cfg"
cp "$game/myconfig.cfg" "$E2E_TMP/myconfig.expected"

e2e_start "$bin_dir" "$game/anim.cfg"
# The config's bind is a command the program does not take: skipped on Yes.
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key y
# Then the word that myconfig.cfg is no part of the animation (the message's text is checked by
# the document's tests; here, that the box comes).
info=$(e2e_wait_dialog '^Glimmerquill$')
sleep 0.3
[ "${E2E_SHOT_OWN:-}" ] && import -window "$info" "$E2E_SHOT_OWN"
e2e_key Return
e2e_wait_title '^Glimmerquill - anim\.cfg$'
e2e_focus "$E2E_WIN"

# The first frame taken out and the script saved: the skipped commands' warning, then done.
e2e_click 150 107
e2e_key Delete
e2e_key ctrl+s
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key y
e2e_wait_title '^Glimmerquill - anim\.cfg$'
cmp -s "$game/myconfig.cfg" "$E2E_TMP/myconfig.expected" || e2e_fail "myconfig.cfg was changed"
grep -q myconfig "$game/anim.cfg" && e2e_fail "anim.cfg still runs myconfig.cfg"
frames=$("$bin_dir/glimmerquill-cli" check "$game/anim.cfg" 2>/dev/null | wc -l)
[ "$frames" -eq 2 ] || e2e_fail "anim.cfg holds $frames frames, not 2"

# The command line saves the same script and stands still before it puts its file in place.
{
  printf 'set com_maxfps 30\r\n'
  for i in $(seq 0 40); do printf 'name "^%d line %d"\r\nwait 3\r\n' $((i % 10)) "$i"; done
  printf 'set com_maxfps 125\r\n'
} >"$E2E_TMP/new.cfg"
"$bin_dir/glimmerquill-cli" normalize "$E2E_TMP/new.cfg" "$E2E_TMP/expected.cfg" --limit none \
  2>/dev/null || e2e_fail "glimmerquill-cli normalize failed"
GQ_FAULT_ROOT="$game" GQ_FAULT_CALL=rename GQ_FAULT_AT=1 GQ_FAULT_MODE=pause \
  GQ_FAULT_PAUSED="$E2E_TMP/paused" GQ_FAULT_RESUME="$E2E_TMP/resume" LD_PRELOAD="$shim" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
  "$bin_dir/glimmerquill-cli" normalize "$E2E_TMP/new.cfg" "$game/anim.cfg" --limit none \
  2>"$E2E_TMP/cli.err" &
cli=$!
e2e_wait_for "[ -e '$E2E_TMP/paused' ]" 20 || e2e_fail "the command line did not reach its pause"

e2e_focus "$E2E_WIN"
e2e_click 150 107
e2e_key Delete
e2e_key ctrl+s
# The error box of a save that found another running.
busy=$(e2e_wait_dialog '^Glimmerquill$')
sleep 0.3
[ "${E2E_SHOT_BUSY:-}" ] && import -window "$busy" "$E2E_SHOT_BUSY"
e2e_key Return
case "$(e2e_title "$E2E_WIN")" in
  *anim.cfg\*) ;;
  *) e2e_fail "the window's title does not show the changes unsaved: $(e2e_title "$E2E_WIN")" ;;
esac

touch "$E2E_TMP/resume"
wait "$cli" || e2e_fail "the command line's save failed: $(cat "$E2E_TMP/cli.err")"
cmp -s "$game/anim.cfg" "$E2E_TMP/expected.cfg" || e2e_fail "anim.cfg is not the command line's save"
leftover=$(find "$game" -name '.glimmerquill-*')
[ -z "$leftover" ] || e2e_fail "left behind: $leftover"


