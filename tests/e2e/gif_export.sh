#!/usr/bin/env bash
# GIF export on the real X server: a script loaded, a range of its frames selected, Ctrl+G, a
# path typed into the save dialog and Return; the GIF holds the range's frames with their delays.
# Then one row to the end: the last frame holds for the loop's pause, and the GIF is as wide as
# its 255-character name, drawn whole.
source "$(dirname "$0")/lib.sh"

row_y() { echo $((88 + 19 * $1)); }  # centre of grid row $1; row 0 is the header
grid_x=150

# Five frames of 100, 200, 300, 400 ms and a last one of 255 characters with no wait after it
# (waits of 6, 12, 18 and 24 at 30 a second).
long="^5$(printf 'W%.0s' $(seq 250))^2quill"
script="$E2E_TMP/five.cfg"
printf 'name "^1one"\r\nwait 6\r\nname "^2two"\r\nwait 12\r\nname "^3three"\r\nwait 18\r\nname "^4four"\r\nwait 24\r\nname "%s"\r\n' "$long" >"$script"

export_gif() {
  e2e_key ctrl+g
  e2e_wait_dialog '^Export GIF$' >/dev/null
  e2e_type "$1"
  e2e_key Return
  e2e_wait_for "[ -s '$1' ]" 30 || e2e_fail "$1 was not written"
  e2e_wait_title '^Glimmerquill - five\.cfg$'
  e2e_focus "$E2E_WIN"
}
delays() { identify -format '%T ' "$1" 2>/dev/null || true; }
width() { identify -format '%w\n' "$1" 2>/dev/null | head -n1 || true; }
# The colours of frame $2 of GIF $1 in the columns from $3, $4 wide, as "#RRGGBB" lines.
colours() {
  convert "$1[$2]" -crop "$4x20+$3+0" +repage -unique-colors -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' || true
}

e2e_start "$1"
e2e_key ctrl+o
e2e_wait_dialog '^Load$' >/dev/null
e2e_type "$script"
e2e_key Return
e2e_wait_title '^Glimmerquill - five\.cfg$'
e2e_focus "$E2E_WIN"

# Rows 2 to 4: "two", "three", "four", each for its own delay.
e2e_click "$grid_x" "$(row_y 2)"
xdotool keydown shift
e2e_click "$grid_x" "$(row_y 4)"
xdotool keyup shift
range="$E2E_TMP/range.gif"
export_gif "$range"
[ "$(delays "$range")" = "20 30 40 " ] ||
  e2e_fail "the range's delays in hundredths are '$(delays "$range")', expected '20 30 40 '"
w=$(width "$range")
[ -n "$w" ] && [ "$w" -lt 100 ] || e2e_fail "the range's short names make a GIF $w wide"

# Row 4 to the end: "four", then the long name for the pause before the loop starts again.
e2e_click "$grid_x" "$(row_y 4)"
to_end="$E2E_TMP/to-end.gif"
export_gif "$to_end"
[ "$(delays "$to_end")" = "40 100 " ] ||
  e2e_fail "to the end the delays in hundredths are '$(delays "$to_end")', expected '40 100 '"
w=$(width "$to_end")
[ -n "$w" ] && [ "$w" -gt 341 ] || e2e_fail "the long name's GIF is $w wide, no wider than the strip"
size=$(identify -format '%wx%h\n' "$to_end" 2>/dev/null | head -n1 || true)
[ "$size" = "${w}x20" ] || e2e_fail "the GIF is $size, expected ${w}x20"
# The name is drawn to its last letter, in green, just inside the right margin of 2 pixels; the
# margins hold only the background.
colours "$to_end" 1 $((w - 10)) 8 | grep -qx '#00FF00' ||
  e2e_fail "the last letter is not drawn at the right edge: $(colours "$to_end" 1 $((w - 10)) 8 | tr '\n' ' ')"
[ "$(colours "$to_end" 1 0 2)" = "#AFAFAF" ] || e2e_fail "the left margin is not the background"

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
