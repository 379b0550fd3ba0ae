#!/usr/bin/env bash
# Time and peak memory of `glimmerquill-cli gif` on a script of 1,000 different frames at scale 4,
# beside the same run on 10 frames: the export streams, so its peak should hardly grow with the
# number of frames.
# On the shared 2-core build machine (load 5-8): 1,000 frames 0.59-0.70 s wall, peak RSS about
# 24.7 MB (10 frames: 24.1 MB); the giflib encoder this one replaced (c95444d) took 0.49-0.54 s.
#   bash bench/gif_export.sh build/bin
set -euo pipefail
bin=${1:?usage: gif_export.sh BIN_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

make_script() {
  python3 - "$1" "$2" <<'PY'
import sys
n = int(sys.argv[2])
with open(sys.argv[1], 'wb') as f:
    for i in range(n):
        a = i % 10
        f.write(b'name "^%dGlimmer^%dquill %d"\r\nwait 2\r\n' % (a, (a + 3) % 10, i))
PY
}

for n in 10 1000; do
  make_script "$tmp/$n.cfg" "$n"
  /usr/bin/time -v "$bin/glimmerquill-cli" gif "$tmp/$n.cfg" "$tmp/$n.gif" --scale 4 \
    2>"$tmp/time.txt" >/dev/null
  elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$tmp/time.txt")
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time.txt")
  echo "$n frames at scale 4: wall $elapsed, peak RSS $peak kB, GIF $(stat -c %s "$tmp/$n.gif") bytes"
done
