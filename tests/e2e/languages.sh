#!/usr/bin/env bash
# The window in English, Russian and German on a real X server, started with --language from a
# copy of the program with its translations beside it. In each: Alt and a menu's letter, then an
# item's letter, open the Game FPS, Effect and About boxes, titled in the language, Save as (a
# dialog of Qt's own, in the language too; F10 opens its menu as well) and copy the script; Space on the grid plays (the menus rest: Ctrl+Shift+S
# opens nothing) and Space again stops; maximised, the window and its grid take the screen.
# With E2E_SHOTS=FOLDER each language's window is pictured there with its File menu open.
#
#   languages.sh BIN_DIR
source "$(dirname "$0")/lib.sh"
bin_dir=$1

# Per language: code, the File, Edit, Options, Frames and Help menus' letters, the letters of
# Save as, Copy as script, Game FPS, Effect and About in them, and the titles of their boxes.
languages=(
  "en|f|e|o|r|h|a|s|f|e|a|Save as|Game FPS|Effect|About..."
  "ru|Cyrillic_ef|Cyrillic_pe|Cyrillic_en|Cyrillic_ka|Cyrillic_es|Cyrillic_ka|Cyrillic_es|Cyrillic_che|Cyrillic_e|Cyrillic_o|Сохранить как|Частота кадров игры|Эффект|О программе"
  "de|d|b|o|f|h|u|s|f|e|udiaeresis|Speichern unter|Spiel-FPS|Effekt|Über..."
)

# The program's window ids once a box titled $1 is up, and that box closed with Escape.
expect_box() {
  local title=$1 id
  id=$(e2e_find_window "^$title\$" 5) || e2e_fail "$lang: no box titled '$title'"
  e2e_focus "$id"
  e2e_key Escape
  e2e_wait_for "! xdotool search --onlyvisible --name '^$title\$'" 5 ||
    e2e_fail "$lang: '$title' stayed open"
  e2e_focus "$E2E_WIN"
}

# Alt and the menu's letter, then the item's: the keys a user of that language presses. xdotool
# types a letter the keyboard lacks (a Cyrillic one here) by lending it a key for a moment: the
# long delay keeps the loan until the program has read the key.
menu_key() {
  xdotool key --delay 400 "alt+$1"
  sleep 0.4
  xdotool key --delay 400 "$2"
  sleep 0.4
}

run_language() {
  IFS='|' read -r lang file edit options frames help save_as copy_script game_fps effect about \
    t_save t_fps t_effect t_about <<<"$1"
  e2e_log "--- $lang"
  E2E_APP_DIR="$E2E_TMP/app-$lang"
  e2e_prepare_app "$bin_dir"
  cp -r "$bin_dir/translations" "$E2E_APP_DIR/"
  HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" QT_QPA_PLATFORM=xcb \
    "$E2E_APP_DIR/glimmerquill" --language "$lang" >"$E2E_TMP/app-$lang.log" 2>&1 </dev/null &
  E2E_APP_PID=$!
  E2E_WIN=$(e2e_find_window '^Glimmerquill( - .*)?$') || e2e_fail "$lang: no main window"
  e2e_focus "$E2E_WIN"

  # Two frames, so that Save as and Play have something to work on.
  e2e_type "Glim"
  e2e_key Return
  e2e_type "mer"
  e2e_key Return
  e2e_wait_title '^Glimmerquill\*$'

  if [ -n "${E2E_SHOTS:-}" ]; then
    mkdir -p "$E2E_SHOTS"
    xdotool key "alt+$file"
    sleep 0.5
    local x y w h
    read -r x y w h < <(xwininfo -id "$E2E_WIN" |
      awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    import -window root -crop "$((w + 2))x$((h + 26))+$((x - 1))+$((y - 21))" \
      "$E2E_SHOTS/window-$lang.png"
    e2e_key Escape
  fi

  menu_key "$options" "$game_fps"
  expect_box "$t_fps"
  menu_key "$frames" "$effect"
  expect_box "$t_effect"
  menu_key "$help" "$about"
  expect_box "$t_about"
  # F10 opens the File menu too.
  xdotool key F10
  sleep 0.4
  xdotool key --delay 400 "$save_as"
  expect_box "$t_save"
  printf 'none' | xclip -selection clipboard
  menu_key "$edit" "$copy_script"
  local script
  script=$(printf 'name "Glim"\nwait 1\nname "mer"\nwait 1')
  e2e_wait_for "[ \"\$(xclip -o -selection clipboard)\" = '$script' ]" 5 ||
    e2e_fail "$lang: Edit > Copy as script put [$(xclip -o -selection clipboard)] on the clipboard"
  # Copied, the menu is closed: a click while it is open would only close it.
  sleep 0.3

  # Space on the grid plays: the File menu's keys rest meanwhile; Space again stops.
  e2e_click 150 107
  e2e_key space
  xdotool key ctrl+shift+s
  sleep 1
  if xdotool search --onlyvisible --name "^$t_save\$" >/dev/null 2>&1; then
    e2e_fail "$lang: Space did not play (Save as opened)"
  fi
  e2e_key space
  e2e_key ctrl+shift+s
  expect_box "$t_save"

  # Maximised (a double click on the title bar, as openbox has it), the window takes the screen
  # and the grid its height: near the bottom of the screen the grid's grey ground shows.
  local before after
  before=$(xwininfo -id "$E2E_WIN" | awk '/Height:/ {print $2}')
  maximise
  e2e_wait_for "[ \$(xwininfo -id $E2E_WIN | awk '/Height:/ {print \$2}') -gt $((before + 200)) ]" 5 ||
    e2e_fail "$lang: the window was not maximised"
  after=$(xwininfo -id "$E2E_WIN" | awk '/Height:/ {print $2}')
  grid_ground "$((after - 40))" || e2e_fail "$lang: the grid did not grow into the maximised window"

  # The frames are not kept: the program ends without its question.
  e2e_stop "$E2E_APP_PID"
  E2E_APP_PID=""
}

# Maximises the main window as a double click on its title bar does.
maximise() {
  local x y
  x=$(xwininfo -id "$E2E_WIN" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$E2E_WIN" | awk '/Absolute upper-left Y:/ {print $4}')
  xdotool mousemove "$((x + 100))" "$((y - 10))" click --repeat 2 --delay 80 1
  sleep 0.8
}

# Whether the pixel $1 pixels below the window's top, in the grid's name column, is the grid's
# grey ground (BackColor) rather than the desktop's.
grid_ground() {
  local x y colour
  x=$(xwininfo -id "$E2E_WIN" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$E2E_WIN" | awk '/Absolute upper-left Y:/ {print $4}')
  colour=$(import -window root -crop "1x1+$((x + 50))+$((y + $1))" txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)
  [ "$colour" = "#AFAFAF" ]
}

e2e_start_x
for language in "${languages[@]}"; do run_language "$language"; done
e2e_log "ok"
