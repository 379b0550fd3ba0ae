#!/usr/bin/env bash
# A script longer than the classic console runs, on the real X server: loaded, its size shown in
# red beside the total; Save as asks whether to save it in parts, Yes writes three that chain by
# exec and says so, once it has asked to replace a file of the player's that has a part's name.
# The first part loaded again gives back the frames saved: saved whole from there (No to the
# question), it is what the command line writes for the long script. Saved again in parts, its
# new parts take other names and the old ones go. The first save in parts in a folder asks where
# the game runs it from: saved for the subfolder names/, the parts name each other from there.
# With E2E_SHOT_ASK=FILE the question about the player's file is pictured there, with
# E2E_SHOT_FOLDER=FILE the question about the game's folder.
source "$(dirname "$0")/lib.sh"
bin_dir=$1

long="$E2E_TMP/long.cfg"
{
  printf 'set com_maxfps 30\r\n'
  for i in $(seq 0 1299); do printf 'name "^%d frame %d"\r\nwait 6\r\n' $((i % 10)) "$i"; done
} >"$long"
mkdir -p "$E2E_TMP/out"
first="$E2E_TMP/out/anim.cfg"
printf 'name "^1My other script"\r\n' >"$E2E_TMP/out/anim_2.cfg"

e2e_start "$bin_dir"
e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$long"
e2e_key Return
e2e_wait_title '^Glimmerquill - long\.cfg$'
e2e_focus "$E2E_WIN"

# The size, left of the total in the band above the grid, in the red of a script too long.
shot="$E2E_TMP/window.png"
import -window "$E2E_WIN" "$shot"
[ "${E2E_SHOT:-}" ] && cp "$shot" "$E2E_SHOT"
red=$(convert "$shot" -crop 90x16+262+18 +repage -fx 'r>0.7 && g<0.3 && b<0.3 ? 1 : 0' \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -gt 10 ] || e2e_fail "the size beside the total is not red ($red red pixels)"

e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$first"
e2e_key Return
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key Return
# Where the game runs this folder's scripts from: its script folder itself, as offered.
e2e_wait_dialog '^Game folder$' >/dev/null
e2e_key Return
# The player's own anim_2.cfg is no part of an animation in anim.cfg: asked about first.
ask=$(e2e_wait_dialog '^Confirmation$')
[ "${E2E_SHOT_ASK:-}" ] && import -window "$ask" "$E2E_SHOT_ASK"
grep -q 'My other script' "$E2E_TMP/out/anim_2.cfg" || e2e_fail "anim_2.cfg was replaced unasked"
e2e_key y
e2e_wait_dialog '^Glimmerquill$' >/dev/null
e2e_key Return
e2e_wait_title '^Glimmerquill - anim\.cfg$'

for part in anim.cfg anim_2.cfg anim_3.cfg; do
  [ -f "$E2E_TMP/out/$part" ] || e2e_fail "$part was not written"
  size=$(stat -c %s "$E2E_TMP/out/$part")
  [ "$size" -le 15360 ] || e2e_fail "$part is $size bytes, more than 16,384 less 1,024"
done
[ ! -e "$E2E_TMP/out/anim_4.cfg" ] || e2e_fail "a fourth part was written"
tail -c 17 "$first" | cmp -s - <(printf 'exec anim_2.cfg\r\n') || e2e_fail "anim.cfg does not run anim_2.cfg"
tail -c 17 "$E2E_TMP/out/anim_2.cfg" | cmp -s - <(printf 'exec anim_3.cfg\r\n') ||
  e2e_fail "anim_2.cfg does not run anim_3.cfg"

whole="$E2E_TMP/whole.cfg"
"$bin_dir/glimmerquill-cli" normalize "$long" "$whole" --limit none 2>/dev/null ||
  e2e_fail "glimmerquill-cli normalize failed"

load_first() {
  e2e_focus "$E2E_WIN"
  e2e_key ctrl+o
  e2e_wait_dialog '^Load$' >/dev/null
  e2e_type "$first"
  e2e_key Return
  e2e_wait_title '^Glimmerquill - anim\.cfg$'
  e2e_focus "$E2E_WIN"
}

# Loaded again from its first part, saved whole.
load_first
back="$E2E_TMP/back.cfg"
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$back"
e2e_key Return
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key n
e2e_wait_title '^Glimmerquill - back\.cfg$'
cmp -s "$back" "$whole" || e2e_fail "the parts loaded back and saved whole differ from the script"
[ ! -e "$E2E_TMP/back_2.cfg" ] || e2e_fail "No wrote parts"

# The first frame deleted and the script saved in parts again, nothing asked but the parts.
delete_and_save() {
  e2e_click 150 107
  e2e_key Delete
  e2e_key ctrl+s
  e2e_wait_dialog '^Warning$' >/dev/null
  e2e_key Return
  e2e_wait_dialog '^Glimmerquill$' >/dev/null
  e2e_key Return
  e2e_wait_title "^Glimmerquill - $1\$"
}

# Loaded again, a frame deleted and saved in parts: the new parts beside, the old ones gone.
load_first
delete_and_save 'anim\.cfg'
for part in anim_2.cfg anim_3.cfg; do
  [ ! -e "$E2E_TMP/out/$part" ] || e2e_fail "$part, of the earlier save, is still there"
done
for part in anim_2b.cfg anim_3b.cfg; do
  [ -f "$E2E_TMP/out/$part" ] || e2e_fail "$part was not written"
done
frames=$("$bin_dir/glimmerquill-cli" check "$first" 2>/dev/null | wc -l)
[ "$frames" -eq 1299 ] || e2e_fail "anim.cfg runs $frames frames, not 1299"

# Saved in a subfolder the game runs it from: asked once, the parts name each other from there.
mkdir -p "$E2E_TMP/names"
e2e_focus "$E2E_WIN"
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$E2E_TMP/names/sub.cfg"
e2e_key Return
e2e_wait_dialog '^Warning$' >/dev/null
e2e_key Return
box=$(e2e_wait_dialog '^Game folder$')
# The folder's own name is offered beside the second choice, which the arrow key takes.
e2e_key Down
sleep 0.3
[ "${E2E_SHOT_FOLDER:-}" ] && import -window "$box" "$E2E_SHOT_FOLDER"
e2e_key Return
e2e_wait_dialog '^Glimmerquill$' >/dev/null
e2e_key Return
e2e_wait_title '^Glimmerquill - sub\.cfg$'
tail -c 22 "$E2E_TMP/names/sub.cfg" | cmp -s - <(printf 'exec names/sub_2.cfg\r\n') ||
  e2e_fail "sub.cfg does not run names/sub_2.cfg: $(tail -c 40 "$E2E_TMP/names/sub.cfg")"
frames=$(cd "$E2E_TMP" && "$bin_dir/glimmerquill-cli" check names/sub.cfg 2>"$E2E_TMP/err" | wc -l)
[ "$frames" -eq 1299 ] || e2e_fail "names/sub.cfg runs $frames frames, not 1299"
grep -q 'script folder' "$E2E_TMP/err" && e2e_fail "check warns of the chain: $(cat "$E2E_TMP/err")"

# Saved again there, nothing is asked about the folder.
e2e_focus "$E2E_WIN"
delete_and_save 'sub\.cfg'
tail -c 23 "$E2E_TMP/names/sub.cfg" | cmp -s - <(printf 'exec names/sub_2b.cfg\r\n') ||
  e2e_fail "sub.cfg saved again does not run names/sub_2b.cfg"

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
