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
python3 - "$script" <<'PY'
import random, sys
random.seed(1)
with open(sys.argv[1], 'wb') as f:
    f.write(b'set com_maxfps 30\r\n')
    n = 1000000
    for i in range(n):
        a = random.randint(0, 9)
        f.write(b'name "^%dGlimmer^%dquill %d"\r\n' % (a, (a + 3) % 10, i))
        if i < n - 1:
            f.write(b'wait %d\r\n' % random.randint(1, 6))
    f.write(b'set com_maxfps 125\r\n')
PY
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
