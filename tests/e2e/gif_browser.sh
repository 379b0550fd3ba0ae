#!/usr/bin/env bash
# A transparent GIF in a real browser: glimmerquill-cli exports names whose first frame is a
# solid block, dots that then go one by one, and a name with a blank frame after it, and headless
# Chromium shows each on a page of a colour no name has. The screenshot's corner is the page's
# colour and the page shows nothing but it and the first frame's red ink: no box of another
# colour behind the name. Chromium needs no X server here.
#   bash tests/e2e/gif_browser.sh BIN_DIR
set -euo pipefail
bin=${1:?usage: gif_browser.sh BIN_DIR}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gq-e2e.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "e2e: FAIL: $*" >&2
  exit 1
}
command -v chromium >/dev/null || fail "chromium is not installed (Debian package chromium)"

page_colour='#3366CC'
# The first frame lasts five seconds, so that it is the one the screenshot catches.
declare -A scripts=(
  [bar]='name "^1_"\nwait 150\nname "^2Hi"\nwait 30\n'
  [dots]='name "^1...."\nwait 150\nname "^1.."\nwait 30\nname " "\nwait 30\n'
  [blank]='name "^1Hi"\nwait 150\nname " "\nwait 30\nname "^2Hi"\nwait 30\n'
)
for name in "${!scripts[@]}"; do
  printf "${scripts[$name]}" >"$tmp/$name.cfg"
  "$bin/glimmerquill-cli" gif "$tmp/$name.cfg" "$tmp/$name.gif" --background transparent \
    --scale 3 2>/dev/null || fail "$name.gif was not written"
  printf '<!DOCTYPE html><html><body style="margin:0; background: %s"><img src="%s.gif"></body></html>\n' \
    "$page_colour" "$name" >"$tmp/$name.html"
  # A profile of its own each time, and nothing that reaches the network.
  timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$tmp/profile-$name" --window-size=400,300 \
    --screenshot="$tmp/$name.png" "file://$tmp/$name.html" >"$tmp/chromium.log" 2>&1 ||
    fail "Chromium took no screenshot of $name.gif: $(tail -n 3 "$tmp/chromium.log")"
  corner=$(convert "$tmp/$name.png" -crop 1x1+0+0 +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
  [ "$corner" = "$page_colour" ] || fail "$name.gif's corner shows $corner on a page of $page_colour"
  colours=$(convert "$tmp/$name.png" -unique-colors -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' |
    sort | tr '\n' ' ')
  [ "$colours" = "$page_colour #FF0000 " ] ||
    fail "$name.gif's first frame shows $colours where only the page and red ink should show"
done
echo "e2e: ok"
