#!/usr/bin/env bash
# The Debian package unpacked into a scratch root, and the program from there started with a
# script as its argument, as the menu entry and a file manager start it: the caption names the
# file, the grid holds its frames in their colours, Save as writes them back unchanged, and the
# settings go to the user's configuration folder, not beside the installed program.
#
#   installed_package.sh BUILD_DIR VERSION
source "$(dirname "$0")/lib.sh"
build_dir=$1
version=$2

cpack -G DEB -B "$E2E_TMP/pkg" --config "$build_dir/CPackConfig.cmake" >"$E2E_TMP/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(tail -n 20 "$E2E_TMP/cpack.log")"
root="$E2E_TMP/root"
dpkg -x "$E2E_TMP/pkg/glimmerquill_${version}_$(dpkg --print-architecture).deb" "$root"
program="$root/usr/bin/glimmerquill"
home="$E2E_TMP/home"
mkdir -p "$home"

# Answered on the console, before there is any display.
out=$(env -u DISPLAY -u QT_QPA_PLATFORM "$program" --version) || e2e_fail "--version failed"
[ "$out" = "Glimmerquill $version" ] || e2e_fail "--version says '$out'"

script="$E2E_TMP/demo.cfg"
demo='set com_maxfps 30\r\nname "^1Red"\r\nwait 6\r\nname "^2Green"\r\nwait 3\r\nname "^4Blue"\r\nset com_maxfps 125\r\n'
printf "$demo" >"$script"

e2e_start_x
(cd "$E2E_TMP" && HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb \
  exec "$program" demo.cfg >"$E2E_TMP/app.log" 2>&1 </dev/null) &
E2E_APP_PID=$!
E2E_WIN=$(e2e_find_window '^Glimmerquill - demo\.cfg$') ||
  e2e_fail "no window captioned 'Glimmerquill - demo.cfg'"
e2e_focus "$E2E_WIN"
# The desktop entry's StartupWMClass names this class.
grep -q '"Glimmerquill"' <<<"$(xprop -id "$E2E_WIN" WM_CLASS)" ||
  e2e_fail "window class is $(xprop -id "$E2E_WIN" WM_CLASS)"

# Row r of the grid is centred at y = 88 + 19 r; each frame's name shows in its colour, and the
# empty row below them in none of them.
shot="$E2E_TMP/window.png"
import -window "$E2E_WIN" "$shot"
row_has() {
  local row=$1 colour=$2 y=$((88 + 19 * $1 - 7))
  local colours
  colours=$(convert "$shot" -crop "340x14+2+$y" +repage -unique-colors txt:-)
  grep -qi "$colour" <<<"$colours"
}
rows=("#FF0000" "#00FF00" "#0000FF")
for r in 1 2 3; do
  for c in 1 2 3; do
    if [ "$r" = "$c" ]; then
      row_has "$r" "${rows[c - 1]}" || e2e_fail "row $r does not show ${rows[c - 1]}"
    elif row_has "$r" "${rows[c - 1]}"; then
      e2e_fail "row $r shows ${rows[c - 1]}"
    fi
  done
done
for colour in "${rows[@]}"; do
  if row_has 4 "$colour"; then e2e_fail "the empty row shows $colour"; fi
done

# The document holds exactly the script's frames: Save as writes the same bytes.
copy="$E2E_TMP/copy.cfg"
e2e_key ctrl+shift+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$copy"
e2e_key Return
e2e_wait_title '^Glimmerquill - copy\.cfg$'
e2e_expect_bytes "$copy" "$demo"

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
[ -f "$home/.config/Glimmerquill/Glimmerquill.ini" ] ||
  e2e_fail "no settings in the configuration folder"
[ ! -e "$root/usr/bin/Glimmerquill.ini" ] || e2e_fail "settings written beside the installed program"
e2e_log "ok"
