#!/usr/bin/env bash
# The Qt Linguist files in translations/ hold the window's texts as the sources have them:
# lupdate over the sources changes none of them (no text new, changed or gone), the Russian and
# German ones leave no text unfinished, and no sentence of the window's code bypasses tr(). `cmake --build build --target update_translations`
# brings them up to date.
#
#   ts_current.sh SOURCE_DIR LUPDATE
set -euo pipefail
src=$1
lupdate=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gq-ts.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cp "$src"/translations/*.ts "$tmp/"
(cd "$src" && "$lupdate" -no-obsolete -locations none -I src src/ui src/app -ts "$tmp"/*.ts) \
  >"$tmp/lupdate.log" 2>&1 || { cat "$tmp/lupdate.log" >&2; exit 1; }
for ts in "$src"/translations/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$tmp/$name"; then
    diff -u "$ts" "$tmp/$name" | head -40 >&2 || true
    fail "$name is not the sources' texts: run the update_translations target"
  fi
done
for language in ru de; do
  ts="$src/translations/glimmerquill_$language.ts"
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  [ "$unfinished" = 0 ] || fail "glimmerquill_$language.ts has $unfinished texts unfinished"
done
# Words written straight into the window's code rather than through tr(): the faces' names and
# the window's command-line help, English as glimmerquill-cli's, aside.
untranslated=$(cd "$src" &&
  grep -rnE '(QStringLiteral|QString::fromLatin1|QLatin1String)\("[^"]*[A-Za-z]{2,} [A-Za-z]{2,}' \
    src/ui src/app | grep -v -e '^src/app/CommandLine.cpp:' -e 'Sans' -e 'Arial Black' || true)
[ -z "$untranslated" ] || fail "texts not through tr(): $untranslated"
[ "$failures" = 0 ] || exit 1
echo "translations current"
