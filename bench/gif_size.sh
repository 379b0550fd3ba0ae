#!/usr/bin/env bash
# The size of `glimmerquill-cli gif` against `gifsicle -O3` (lossless) on a corpus: every effect
# on a short name and a long one, at scales 1 to 4, on the grey, the dark and no background, and
# a script of 100,000 frames. gifsicle optimises our GIF as it is and after unoptimising it to
# whole frames; the smaller of the two is the mark. Prints each ratio, the export's time, and
# the total; exits 1 when a GIF of ours is larger than gifsicle's.
#   bash bench/gif_size.sh build/bin [SCALES]      (SCALES: "1 2 3 4" unless given)
set -euo pipefail
bin=${1:?usage: gif_size.sh BIN_DIR [SCALES]}
scales=${2:-1 2 3 4}
cli="$bin/glimmerquill-cli"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! command -v gifsicle >/dev/null; then
  echo "gifsicle is not installed (Debian package gifsicle): sizes only" >&2
fi

short='^1Glim^2mer^4quill'
long='^4The^7Quick^2Brown^5Fox^3Jumps^6Over^1Lazy^9Dogs'
effect() { "$cli" effect "$@" 2>/dev/null; }
for n in short long; do
  name=${!n}
  effect cycle "$name" --output "$tmp/cycle-$n.cfg"
  effect fade "$name" --hold-each 2 --output "$tmp/fade-$n.cfg"
  effect flash "$name" --output "$tmp/flash-$n.cfg"
  effect scroll "$name" --width 10 --output "$tmp/scroll-$n.cfg"
  effect scroll "$name" --width 6 --gap 2 --output "$tmp/scroll-gap-$n.cfg"
  effect sparkle "$name" --frames 200 --seed 7 --output "$tmp/sparkle-$n.cfg"
  effect gradient "$name" --frames 30 --bounce --output "$tmp/gradient-$n.cfg"
  effect sweep "$name" --bounce --output "$tmp/sweep-$n.cfg"
  effect type "$name" --cursor _ --blink 3 --output "$tmp/type-$n.cfg"
done
effect sparkle "$short" --frames 100000 --delay 20 --seed 3 --output "$tmp/long-100000.cfg"

total_ours=0
total_theirs=0
larger=0
for cfg in "$tmp"/*.cfg; do
  base=$(basename "$cfg" .cfg)
  for scale in $scales; do
    for background in grey dark transparent; do
      # The long script once, at scale 1 on grey: it is there for its length.
      if [ "$base" = long-100000 ] && { [ "$scale" != 1 ] || [ "$background" != grey ]; }; then
        continue
      fi
      out="$tmp/$base-$scale-$background.gif"
      start=$(date +%s.%N)
      "$cli" gif "$cfg" "$out" --scale "$scale" --background "$background" >/dev/null 2>&1
      seconds=$(echo "$(date +%s.%N) - $start" | bc)
      ours=$(stat -c %s "$out")
      line=$(printf '%-16s x%d %-11s %9d bytes %6.2f s' "$base" "$scale" "$background" "$ours" \
        "$seconds")
      if command -v gifsicle >/dev/null; then
        gifsicle -O3 "$out" -o "$tmp/o.gif"
        gifsicle -U "$out" -o "$tmp/u.gif"
        gifsicle -O3 "$tmp/u.gif" -o "$tmp/uo.gif"
        theirs=$(stat -c %s "$tmp/o.gif")
        other=$(stat -c %s "$tmp/uo.gif")
        [ "$other" -lt "$theirs" ] && theirs=$other
        ratio=$(echo "scale=4; $ours / $theirs" | bc)
        line="$line  gifsicle -O3 $(printf '%9d' "$theirs")  ratio $ratio"
        if [ "$ours" -gt "$theirs" ]; then
          line="$line  LARGER"
          larger=$((larger + 1))
        fi
        total_theirs=$((total_theirs + theirs))
      fi
      total_ours=$((total_ours + ours))
      echo "$line"
      rm -f "$out"
    done
  done
done
if [ "$total_theirs" -gt 0 ]; then
  echo "total: ours $total_ours bytes, gifsicle -O3 $total_theirs bytes, ratio" \
    "$(echo "scale=4; $total_ours / $total_theirs" | bc); $larger larger than gifsicle's"
  [ "$larger" -eq 0 ]
else
  echo "total: ours $total_ours bytes"
fi
