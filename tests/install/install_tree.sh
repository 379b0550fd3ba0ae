#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr and checks what a desktop and a package
# manager will see there: the programs, the menu entry, the icons, the software-centre entry and
# both manual pages, each passed through the tool that judges it.
#
#   install_tree.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
expected_version=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/gq-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >"$root.log" 2>&1 ||
  { cat "$root.log" >&2; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
usr="$root/usr"
app_id=org.glimmerquill.Glimmerquill

# --- The tree ---
for f in bin/glimmerquill bin/glimmerquill-cli; do
  [ -x "$usr/$f" ] || fail "$f is not an installed program"
done
for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/glimmerquill.svg share/man/man1/glimmerquill.1.gz \
  share/man/man1/glimmerquill-cli.1.gz share/glimmerquill/README share/doc/glimmerquill/copyright \
  share/doc/glimmerquill/changelog.gz share/glimmerquill/translations/glimmerquill_ru.qm \
  share/glimmerquill/translations/glimmerquill_de.qm share/glimmerquill/translations/glimmerquill_en.qm; do
  [ -f "$usr/$f" ] || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/glimmerquill.png"
  if ! grep -q "PNG image data, $size x $size," <<<"$(file "$png")"; then
    fail "no ${size}x${size} PNG icon: $(file "$png")"
  fi
done
# Nothing strays outside the usual layout (a build folder path, /usr/local, a test program).
unexpected=$(cd "$root" && find . -type f | grep -Ev '^\./usr/(bin|share/(applications|metainfo|icons/hicolor|man/man1|glimmerquill|doc/glimmerquill))/' || true)
[ -z "$unexpected" ] || fail "files outside the usual layout: $unexpected"
# The installed programs link no library of their own: they search only the system's folders.
for p in glimmerquill glimmerquill-cli; do
  paths=$(readelf -d "$usr/bin/$p" | grep -E 'R(UN)?PATH' || true)
  [ -z "$paths" ] || fail "the installed $p has a library search path of its own: $paths"
done

# --- The menu entry ---
desktop="$usr/share/applications/$app_id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -qx 'Exec=glimmerquill %f' "$desktop" || fail "Exec is not 'glimmerquill %f'"
grep -qx 'Icon=glimmerquill' "$desktop" || fail "Icon is not the installed icon's name"
grep -q '^Categories=.*Game;' "$desktop" || fail "not in the Game category"
# .cfg has no media type of its own: claiming text/plain would open every text file here.
if grep -q '^MimeType=' "$desktop"; then fail "the entry claims media types"; fi

# --- The software-centre entry ---
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $out"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
# A made-up address is worse than none: nothing in the entry may point at a placeholder.
if grep -q 'example\.org' "$metainfo"; then fail "the metainfo points at example.org"; fi
grep -q '^License: Expat' "$usr/share/doc/glimmerquill/copyright" ||
  fail "the copyright file does not give the MIT (Expat) licence"

# --- The manual pages ---
for page in glimmerquill glimmerquill-cli; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$page.1.gz" \
    2>"$root/$page.err") || fail "man -l $page.1 failed"
  [ ! -s "$root/$page.err" ] || fail "man -l $page.1 warns: $(cat "$root/$page.err")"
  printf '%s\n' "$text" >"$root/$page.txt"
  grep -q "^NAME" "$root/$page.txt" || fail "$page.1 has no NAME section"
  grep -Eq "^ +$page - " "$root/$page.txt" || fail "$page.1 does not name $page"
done
# Every command and option the installed command-line tool offers is in its manual page.
help=$("$usr/bin/glimmerquill-cli" --help)
for word in $(printf '%s\n' "$help" | grep -Eo 'glimmerquill-cli [a-z]+' | cut -d' ' -f2 | sort -u) \
  $(printf '%s\n' "$help" | grep -Eo -- '--[a-z-]+' | sort -u); do
  grep -q -- "$word" "$root/glimmerquill-cli.txt" || fail "glimmerquill-cli.1 does not document $word"
done

# --- Asking the installed program, with no display at all ---
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
out=$(no_display "$usr/bin/glimmerquill" --version 2>&1) || fail "--version failed: $out"
[ "$out" = "Glimmerquill $expected_version" ] || fail "--version says '$out'"
out=$(no_display "$usr/bin/glimmerquill" --help 2>"$root/help.err") || fail "--help failed"
[ ! -s "$root/help.err" ] || fail "--help wrote to standard error: $(cat "$root/help.err")"
for word in --help --version file; do
  grep -q -- "$word" <<<"$out" || fail "--help does not mention $word"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "install tree ok"
