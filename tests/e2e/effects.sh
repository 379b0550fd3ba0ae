#!/usr/bin/env bash
# The Effect box on the real X server: a coloured name typed, the box opened with Ctrl+E, cycle
# chosen; the 4th swatch removed three times, the row checked on the screen to show exactly the
# palette left, and the box cancelled. Opened again, the palette changed with the mouse (a colour
# removed, one added, moved left), OK, Save as; the saved script must be what
# glimmerquill-cli effect writes for the same name and palette.
source "$(dirname "$0")/lib.sh"
bin_dir=$1

# Places inside the box (its client area), for the window font the program fixes.
swatch_x() { echo $((70 + 23 * $1)); }  # the palette's swatch $1, counted from 0
swatch_y=75
add_x() { echo $((93 + 23 * $1)); }  # the button that adds colour $1
add_y=101
left_x=332
remove_x=410
ok_x=323 ok_y=251

e2e_start "$bin_dir"

# ^1Glim^2mer: Ctrl+digit colours what is typed next.
e2e_key ctrl+1
e2e_type "Glim"
e2e_key ctrl+2
e2e_type "mer"

e2e_key ctrl+e
box=$(e2e_wait_dialog '^Effect$')
click_box() { xdotool mousemove --window "$box" "$1" "$2" click 1; sleep 0.3; }

# The colours the palette row shows at swatches 0 to 4, as hex RGB; an empty place shows the
# colour of the row beyond the last swatch place of a palette.
row_colours() {
  local shot="$E2E_TMP/row.png" out="" x
  import -window "$box" "$shot"
  local empty
  empty=$(convert "$shot" -format "%[hex:p{$(swatch_x 12),$swatch_y}]" info:)
  for i in 0 1 2 3 4; do
    x=$(convert "$shot" -format "%[hex:p{$(swatch_x "$i"),$swatch_y}]" info:)
    [ "$x" = "$empty" ] && x=none
    out+="$x "
  done
  echo "$out"
}
expect_row() {
  local seen
  seen=$(row_colours)
  [ "$seen" = "$1" ] || e2e_fail "after $2 the palette row shows [$seen], not [$1]"
}

# Palette 1,3,2,5,4,6: the 4th swatch (5) removed three times leaves 1,3,2.
e2e_key End Home
click_box "$(swatch_x 3)" "$swatch_y"
click_box "$remove_x" "$add_y"
click_box "$remove_x" "$add_y"
expect_row "FF0000 FFFF00 00FF00 D000D0 none " "two Removes"
click_box "$remove_x" "$add_y"
expect_row "FF0000 FFFF00 00FF00 none none " "three Removes"
e2e_key Escape
e2e_wait_for "! xdotool search --onlyvisible --name '^Effect$'" 5 || e2e_fail "Escape left the Effect box open"
e2e_focus "$E2E_WIN"

# Cancelled: the box opens again with the palette it had.
e2e_key ctrl+e
box=$(e2e_wait_dialog '^Effect$')

# The effect list has the focus: away to the last effect and back to the first, cycle.
e2e_key End Home
# Palette 1,3,2,5,4,6: remove the 6, add a 9 after the chosen 4, move the 9 left.
click_box "$(swatch_x 5)" "$swatch_y"
click_box "$remove_x" "$add_y"
click_box "$(add_x 9)" "$add_y"
click_box "$left_x" "$add_y"
[ "${E2E_SHOT:-}" ] && import -window "$box" "$E2E_SHOT"
click_box "$ok_x" "$ok_y"
e2e_wait_for "! xdotool search --onlyvisible --name '^Effect$'" 5 || e2e_fail "the Effect box stayed open"
e2e_focus "$E2E_WIN"

script="$E2E_TMP/effect.cfg"
e2e_key ctrl+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - effect\.cfg$'

expected="$E2E_TMP/expected.cfg"
"$bin_dir/glimmerquill-cli" effect cycle '^1Glim^2mer' --palette 1,3,2,5,9,4 --output "$expected" ||
  e2e_fail "glimmerquill-cli effect failed"
if ! cmp -s "$script" "$expected"; then
  e2e_log "expected:"; cat "$expected" >&2
  e2e_log "saved:"; cat "$script" >&2
  e2e_fail "the saved frames are not the effect's"
fi

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
