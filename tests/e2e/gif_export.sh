#!/usr/bin/env bash
# GIF export on the real X server: a script loaded, a range of its frames selected, Ctrl+G, the
# Export GIF box answered, a path typed into the save dialog and the box that says what was
# written closed; the GIF holds the range's frames with their delays, the last held for the
# loop's pause, at the box's scale of 2. Then one row to the end: the GIF is as wide as its
# 255-character name, drawn whole. Then each background, checked in the picture; the box as it
# looks is kept in $E2E_SHOT when that is set.
source "$(dirname "$0")/lib.sh"

row_y() { echo $((88 + 19 * $1)); }  # centre of grid row $1; row 0 is the header
grid_x=150

# Five frames of 100, 200, 300, 400 ms and a last one of 255 characters with no wait after it
# (waits of 6, 12, 18 and 24 at 30 a second).
long="^5$(printf 'W%.0s' $(seq 250))^2quill"
script="$E2E_TMP/five.cfg"
printf 'name "^1one"\r\nwait 6\r\nname "^2two"\r\nwait 12\r\nname "^3three"\r\nwait 18\r\nname "^4four"\r\nwait 24\r\nname "%s"\r\n' "$long" >"$script"

# Ctrl+G, the keys $2 (if any) pressed in the Export GIF box and OK, the GIF written to $1.
export_gif() {
  e2e_key ctrl+g
  local box
  box=$(e2e_wait_dialog '^Export GIF$')
  [ -n "${2:-}" ] && e2e_key $2
  if [ -n "${E2E_SHOT:-}" ] && [ -n "${3:-}" ]; then import -window "$box" "$E2E_SHOT"; fi
  e2e_key Return
  e2e_wait_for "! xdotool search --onlyvisible --name '^Export GIF$' >/dev/null 2>&1" 10 ||
    e2e_fail "the Export GIF box stayed open"
  e2e_wait_dialog '^Save GIF$' >/dev/null
  e2e_type "$1"
  e2e_key Return
  e2e_wait_for "[ -s '$1' ]" 30 || e2e_fail "$1 was not written"
  # The box that says what was written.
  e2e_wait_dialog '^Export GIF$' >/dev/null
  e2e_key Return
  e2e_wait_title '^Glimmerquill - five\.cfg$'
  e2e_focus "$E2E_WIN"
}
delays() { identify -format '%T ' "$1" 2>/dev/null || true; }
width() { identify -format '%w\n' "$1" 2>/dev/null | head -n1 || true; }
# The picture $2 of GIF $1, as the screen shows it once the frames before are drawn.
picture() { convert "$1" -coalesce miff:- 2>/dev/null | convert "miff:-[$2]" "$3" 2>/dev/null; }
# The colours of picture $2 of GIF $1 in the columns from $3, $4 wide, as "#RRGGBB" lines.
colours() {
  picture "$1" "$2" "$E2E_TMP/picture.png"
  convert "$E2E_TMP/picture.png" -crop "$4x20+$3+0" +repage -unique-colors -depth 8 txt:- \
    2>/dev/null | grep -o '#[0-9A-F]\{6\}' || true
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
[ "$(delays "$range")" = "20 30 100 " ] ||
  e2e_fail "the range's delays in hundredths are '$(delays "$range")', expected '20 30 100 '"
w=$(width "$range")
[ -n "$w" ] && [ "$w" -lt 200 ] || e2e_fail "the range's short names make a GIF $w wide"
[ "$(identify -format '%h\n' "$range" | head -n1)" = 40 ] || e2e_fail "the range's GIF is not at scale 2"

# Row 4 to the end: "four", then the long name for the pause before the loop starts again.
e2e_click "$grid_x" "$(row_y 4)"
to_end="$E2E_TMP/to-end.gif"
export_gif "$to_end" alt+1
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

# Each background, at scale 2 again: the corner of the first picture is the preview's grey, the
# scoreboard's dark or nothing at all, and the name's colours are there.
e2e_click "$grid_x" "$(row_y 1)"
corner() {
  picture "$1" 0 "$E2E_TMP/picture.png"
  convert "$E2E_TMP/picture.png" -crop 1x1+0+0 +repage -depth 8 txt:- 2>/dev/null | tail -n1 || true
}
for background in grey dark transparent; do
  out="$E2E_TMP/$background.gif"
  case $background in
    grey) keys="alt+2 alt+g" ;;
    dark) keys="alt+d" ;;
    transparent) keys="alt+t" ;;
  esac
  export_gif "$out" "$keys" "$([ "$background" = dark ] && echo shot)"
  c=$(corner "$out")
  case $background in
    grey) echo "$c" | grep -q '#AFAFAF' || e2e_fail "the grey GIF's corner is $c" ;;
    dark) echo "$c" | grep -q '#181A20' || e2e_fail "the dark GIF's corner is $c" ;;
    transparent) echo "$c" | grep -Eq '#[0-9A-F]{6}00|none' || e2e_fail "the transparent GIF's corner is $c" ;;
  esac
  colours "$out" 0 0 60 | grep -qx '#FF0000' || e2e_fail "the $background GIF shows no red name"
done

e2e_focus "$E2E_WIN"
e2e_menu_exit
e2e_wait_exit
e2e_log "ok"
