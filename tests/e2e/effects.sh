#!/usr/bin/env bash
# The Effect box on the real X server: a coloured name typed, the box opened with Ctrl+E, cycle
# chosen; the 4th swatch removed three times, the row checked on the screen to show exactly the
# palette left, and the box cancelled. Opened again, the palette changed with the mouse (a colour
# removed, one added, moved left), OK; Ctrl+Z takes the frames back and Ctrl+Y puts them in again
# (the title's mark of unsaved changes going and coming with them), Save as; the saved script must be what
# glimmerquill-cli effect writes for the same name and palette. Then, in a new script, a sequence:
# a sweep and, after Then..., a gradient of four frames, inserted with one OK and saved; it must
# be what glimmerquill-cli effect writes with --output for the first step and --append for the
# second. With E2E_SHOT=FILE the box is pictured there, showing that sequence.
source "$(dirname "$0")/lib.sh"
bin_dir=$1

# Places inside the box (its client area), for the window font the program fixes; the labels keep
# one width, so the fields stay where they are whichever effect is chosen.
swatch_x() { echo $((210 + 23 * $1)); }  # the palette's swatch $1, counted from 0
swatch_y=75
add_x() { echo $((233 + 23 * $1)); }  # the button that adds colour $1
add_y=101
left_x=473
remove_x=551
gradient_frames_x=390 gradient_frames_y=180
then_x=38 then_y=238
loop_x=410 loop_y=292  # the preview's Loop button
# OK sits at the bottom right, where the box's height puts it.
click_ok() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=')"
  click_box $((WIDTH - 138)) $((HEIGHT - 24))
}
# Types a number into the field at ($1, $2), as a user replaces what it holds.
type_field() {
  click_box "$1" "$2"
  e2e_key ctrl+a
  e2e_type "$3"
  e2e_key Tab
}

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

# The effect list has the focus, presets first: the last effect, gradient, and up to cycle.
e2e_key End Up Up Up Up Up Up Up
# Palette 1,3,2,5,4,6: the 4th swatch (5) removed three times leaves 1,3,2.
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

# The effect list has the focus: the box remembers no effect yet, so it shows cycle; away to the
# last effect and back.
e2e_key End Up Up Up Up Up Up Up
# Palette 1,3,2,5,4,6: remove the 6, add a 9 after the chosen 4, move the 9 left.
click_box "$(swatch_x 5)" "$swatch_y"
click_box "$remove_x" "$add_y"
click_box "$(add_x 9)" "$add_y"
click_box "$left_x" "$add_y"
click_ok
e2e_wait_for "! xdotool search --onlyvisible --name '^Effect$'" 5 || e2e_fail "the Effect box stayed open"
e2e_focus "$E2E_WIN"

# The title marks the frames unsaved; the grid has the focus, so Ctrl+Z takes the whole insert
# back (and the mark with it), and Ctrl+Y puts it in again.
e2e_wait_title '^Glimmerquill\*$'
e2e_key ctrl+z
e2e_wait_title '^Glimmerquill$'
e2e_key ctrl+y
e2e_wait_title '^Glimmerquill\*$'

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

# A sequence in a new script, from a name in two colours.
e2e_focus "$E2E_WIN"
e2e_menu "$E2E_MENU_FILE" 1
e2e_wait_title '^Glimmerquill$'
e2e_key ctrl+4
e2e_type "Glimmer"
e2e_key ctrl+6
e2e_type "quill"
e2e_key ctrl+e
box=$(e2e_wait_dialog '^Effect$')
# The box remembers its cycle; from the last effect, gradient, up to the sweep.
e2e_key End Up Up Up Up Up Up
# Then... leaves the effect list with the focus: the gradient, of four frames.
click_box "$then_x" "$then_y"
e2e_key End
type_field "$gradient_frames_x" "$gradient_frames_y" 4
if [ "${E2E_SHOT:-}" ]; then
  # Played once, the preview stays on the gradient's last frame beside the steps.
  click_box "$loop_x" "$loop_y"
  sleep 2
  import -window "$box" "$E2E_SHOT"
fi
click_ok
e2e_wait_for "! xdotool search --onlyvisible --name '^Effect$'" 5 || e2e_fail "the Effect box stayed open"
e2e_focus "$E2E_WIN"

sequence="$E2E_TMP/sequence.cfg"
e2e_key ctrl+s
e2e_wait_dialog '^Save as$' >/dev/null
e2e_type "$sequence"
e2e_key Return
e2e_wait_title '^Glimmerquill - sequence\.cfg$'

# A script keeps no delay for its last frame: appended to, it lasts as long as the first new
# frame, 100 ms, as the box made it.
expected="$E2E_TMP/expected-sequence.cfg"
"$bin_dir/glimmerquill-cli" effect sweep '^4Glimmer^6quill' --output "$expected" ||
  e2e_fail "glimmerquill-cli effect sweep failed"
"$bin_dir/glimmerquill-cli" effect gradient '^4Glimmer^6quill' --frames 4 --append "$expected" ||
  e2e_fail "glimmerquill-cli effect gradient --append failed"
if ! cmp -s "$sequence" "$expected"; then
  e2e_log "expected:"; cat "$expected" >&2
  e2e_log "saved:"; cat "$sequence" >&2
  e2e_fail "the saved sequence is not the steps' frames one after another"
fi

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
