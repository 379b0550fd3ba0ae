#!/usr/bin/env bash
# glimmerquill-cli.exe under Wine against the Linux build's glimmerquill-cli on the same inputs:
# standard output, standard error, exit status and the written scripts byte for byte; for GIFs
# (drawn with each system's fonts) the frame count, size and delays.
#
#   cli_compare.sh WINDOWS_BIN_DIR LINUX_BIN_DIR
set -euo pipefail
winBin=$(cd "$1" && pwd)
linuxBin=$(cd "$2" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/gq-cli-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$work/in" "$work/linux" "$work/windows"
cd "$work/in"
printf 'set com_maxfps 30\r\nname "^1Red"\r\nwait 3\r\nname "^2Green ^3and ^4blue"\r\nwait 12\r\nset com_maxfps 125\r\n' >plain.cfg
printf '// hand-written\nseta cg_fov 90; name "^1Hi"\nwait 6; NAME ^2Hi\nexec other.cfg\n' >unknown.cfg
printf 'name "caf\xe9 \xa9\x80"\r\nwait 2\r\nname "^5\xff\xfe"\r\n' >bytes.cfg
printf 'name "a\x1ab"\r\nwait 1\r\nname "after the 26th byte"\r\n' >ctrlz.cfg
: >empty.cfg
awk 'BEGIN { print "set com_maxfps 30"; for (i = 0; i < 20000; i++) { printf "name \"^%d frame %d\"\r\nwait %d\r\n", i % 10, i, 1 + i % 7 } }' >big.cfg
cp "$repo/docs/example.cfg" example.cfg

# Runs one command line with both programs, each in a copy of the inputs, and compares.
run_both() {
  local label=$1
  shift
  for side in linux windows; do
    rm -rf "$work/$side/run"
    cp -r "$work/in" "$work/$side/run"
    local status=0
    if [ "$side" = linux ]; then
      (cd "$work/$side/run" && "$linuxBin/glimmerquill-cli" "$@" >../out 2>../err </dev/null) || status=$?
    else
      (cd "$work/$side/run" && wine "$winBin/glimmerquill-cli.exe" "$@" >../out 2>../err </dev/null) || status=$?
    fi
    echo "$status" >"$work/$side/status"
  done
  cmp -s "$work/linux/status" "$work/windows/status" ||
    fail "$label: exit status $(cat "$work/linux/status") on Linux, $(cat "$work/windows/status") on Windows"
  cmp -s "$work/linux/out" "$work/windows/out" || fail "$label: standard output differs"
  cmp -s "$work/linux/err" "$work/windows/err" ||
    fail "$label: standard error differs: $(diff <(od -c "$work/linux/err") <(od -c "$work/windows/err") | head -5)"
  local f
  for f in $(cd "$work/linux/run" && find . -type f -newer "$work/in" \( -name '*.cfg' -o -name '*.bak' \)); do
    cmp -s "$work/linux/run/$f" "$work/windows/run/$f" || fail "$label: $f differs"
  done
}

for f in plain unknown bytes ctrlz empty big example; do
  run_both "check $f" check "$f.cfg"
  run_both "normalize $f" normalize "$f.cfg" out.cfg
done
run_both "check --strict" check unknown.cfg --strict
run_both "normalize in place" normalize plain.cfg plain.cfg --game-fps 60
run_both "normalize over a script" normalize big.cfg plain.cfg
run_both "usage" normalize
run_both "help" --help
run_both "bad fps" normalize plain.cfg o.cfg --game-fps 5000
run_both "effect list" effect --list
run_both "effect cycle" effect cycle '^1Glim^2mer' --palette 1,3,2 --output glow.cfg
run_both "effect sweep" effect sweep Glimmer --color 3 --width 2 --bounce
run_both "effect type" effect type '^5Glimmer' --cursor _ --hold 2000
run_both "effect scroll" effect scroll Glimmerquill --width 6 --gap 2 --output s.cfg
run_both "effect sparkle" effect sparkle Glimmer --frames 30 --chance 0.2 --seed 42
run_both "effect refused" effect type 'Glimmer^' --cursor 5

# A missing file: the same status; the reason is each system's own words.
for side in linux windows; do
  status=0
  if [ "$side" = linux ]; then
    (cd "$work/in" && "$linuxBin/glimmerquill-cli" check missing.cfg >/dev/null 2>&1) || status=$?
  else
    (cd "$work/in" && wine "$winBin/glimmerquill-cli.exe" check missing.cfg >/dev/null 2>&1) || status=$?
  fi
  [ "$status" = 1 ] || fail "check of a missing file ends with $status on $side, not 1"
done

# GIFs: the same frames and delays, at the same size. The strip's width, since a fitted one
# follows each system's substitute face.
(cd "$work/in" && "$linuxBin/glimmerquill-cli" gif plain.cfg "$work/linux.gif" --scale 2 --width strip)
(cd "$work/in" && wine "$winBin/glimmerquill-cli.exe" gif plain.cfg "$work/windows.gif" --scale 2 --width strip)
shape() { identify -format '%Wx%H %T\n' "$1"; }
[ "$(shape "$work/linux.gif")" = "$(shape "$work/windows.gif")" ] ||
  fail "the GIFs differ in size or delays: $(shape "$work/linux.gif" | tr '\n' ' ') / $(shape "$work/windows.gif" | tr '\n' ' ')"
# Something was drawn with a real face, not boxes: the frames hold more than two colours.
colours=$(convert "$work/windows.gif[0]" -format '%k' info:)
[ "$colours" -gt 2 ] || fail "the Windows GIF's first frame has only $colours colours"

if [ "$failures" -ne 0 ]; then
  echo "cli_compare: $failures failure(s)" >&2
  exit 1
fi
echo "cli_compare: ok"
