#!/usr/bin/env bash
# Peak memory of `glimmerquill-cli check` on a script of 1,000,000 frames, beside the same command
# on an empty script (the process with no file to speak of), from /usr/bin/time -v. The target is
# at most twice the file's size above that baseline.
#   bash bench/check_memory.sh build/bin
set -euo pipefail

bin="${1:-build/bin}"
cli="$bin/glimmerquill-cli"
[ -x "$cli" ] || { echo "no $cli" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

script="$tmp/million.cfg"
python3 "$(dirname "$0")/million_script.py" "$script"
: >"$tmp/empty.cfg"

peak_kb() {
  /usr/bin/time -v "$cli" check "$1" 2>"$tmp/time.txt" >/dev/null
  awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.txt"
}

base=$(peak_kb "$tmp/empty.cfg")
full=$(peak_kb "$script")
size_kb=$(($(stat -c %s "$script") / 1024))
above=$((full - base))
echo "load: $(uptime | sed 's/.*load average: //')"
echo "file: $size_kb kB"
echo "check, empty script: $base kB peak"
echo "check, 1,000,000 frames: $full kB peak, $above kB above the empty one"
awk -v a="$above" -v s="$size_kb" 'BEGIN { printf "above / file size: %.2f (target <= 2)\n", a / s }'
