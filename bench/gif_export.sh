#!/usr/bin/env bash
# Time and peak memory of `glimmerquill-cli gif` on a script of 1,000 different frames at scale 4,
# beside the same run on 10 frames: the export streams, so its peak should hardly grow with the
# number of frames.
# On the shared 2-core build machine (load 3-5), over ten rounds taken in turn with the giflib
# encoder this one replaced (c95444d): 1,000 frames 0.34-0.62 s wall, mostly 0.35-0.45, and
# 0.28-0.41 s of user CPU, mostly 0.30 (giflib: 0.43-0.63 s wall, 0.38-0.51 s user, mostly
# 0.39-0.41); peak RSS about 24.9 MB (10 frames: 24.1 MB; giflib 22.7 MB).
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
