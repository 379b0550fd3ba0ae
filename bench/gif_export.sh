#!/usr/bin/env bash
# Time and peak memory of `glimmerquill-cli gif`: a script of 1,000 different frames at scale 1
# and at scale 4, the 100,000-frame sparkle of bench/gif_size.sh at scale 1, and 10 frames at
# scale 4 beside the 1,000 (the export streams, so its peak should hardly grow with the number of
# frames). Given the folder of another build's program (the giflib encoder's, c95444d, say), each
# export is run in turn with it, ROUNDS times (3 unless given); each line gives the median user
# CPU and its range, which on the shared, noisy build machine is what compares, then the median
# wall time, the peak RSS and the GIF's size.
# On the shared 2-core build machine (load 5-10), five rounds in turn with the giflib encoder:
# 1,000 frames at scale 1 0.07 s of user CPU (giflib 0.10 s), at scale 4 0.31 s (0.42 s), the
# 100,000 frames 3.6 s (5.4 s) for 26 MB (69 MB); peak RSS 24.7, 24.9 and 43.8 MB (22.7, 22.8
# and 37.6 MB), as before the encoder made transparent GIFs right in every decoder.
#   bash bench/gif_export.sh build/bin [OTHER_BIN_DIR [ROUNDS]]
set -euo pipefail
bin=${1:?usage: gif_export.sh BIN_DIR [OTHER_BIN_DIR [ROUNDS]]}
other=${2:-}
rounds=${3:-3}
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
make_script "$tmp/10.cfg" 10
make_script "$tmp/1000.cfg" 1000
"$bin/glimmerquill-cli" effect sparkle '^1Glim^2mer^4quill' --frames 100000 --delay 20 --seed 3 \
  --output "$tmp/100000.cfg" 2>/dev/null

programs=("$bin")
[ -n "$other" ] && programs+=("$other")
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for run in "10 4" "1000 1" "1000 4" "100000 1"; do
  set -- $run
  n=$1 scale=$2
  for i in "${!programs[@]}"; do : >"$tmp/$i.runs"; done
  for _ in $(seq "$rounds"); do
    for i in "${!programs[@]}"; do
      /usr/bin/time -f '%U %e %M' -o "$tmp/time.txt" "${programs[$i]}/glimmerquill-cli" gif \
        "$tmp/$n.cfg" "$tmp/out.gif" --scale "$scale" >/dev/null 2>&1
      echo "$(cat "$tmp/time.txt") $(stat -c %s "$tmp/out.gif")" >>"$tmp/$i.runs"
    done
  done
  for i in "${!programs[@]}"; do
    p=${programs[$i]}
    runs="$tmp/$i.runs"
    user=$(cut -d' ' -f1 "$runs" | median)
    low=$(cut -d' ' -f1 "$runs" | sort -n | head -n1)
    high=$(cut -d' ' -f1 "$runs" | sort -n | tail -n1)
    wall=$(cut -d' ' -f2 "$runs" | median)
    peak=$(cut -d' ' -f3 "$runs" | sort -n | tail -n1)
    bytes=$(cut -d' ' -f4 "$runs" | tail -n1)
    printf '%-28s %6d frames x%d: user %5.2f s (%.2f-%.2f), wall %5.2f s, peak RSS %6d kB, GIF %9d bytes\n' \
      "$p" "$n" "$scale" "$user" "$low" "$high" "$wall" "$peak" "$bytes"
  done
done
