#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for FUZZ_SECONDS in all (60 by default, shared
# evenly), each from its seeds: the script reader from fuzz/corpus, the settings file reader from
# fuzz/corpus-ini, the presets file (read and edited as the Effect box does) from
# fuzz/corpus-presets, the effects (a name and option values through the writer) from
# fuzz/corpus-effects. Fails on any crash, sanitizer report or slow input.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGQ_FUZZ=ON -DGQ_BENCH=OFF -DGQ_E2E=OFF >/dev/null
cmake --build "$build_dir" -j2 --target fuzz_script_reader fuzz_ini_file fuzz_presets \
  fuzz_effects

each=$((seconds / 4))
[ "$each" -ge 1 ] || each=1

# Each corpus grows in the build folder; the seeds in the repository stay as they are.
run() {
  local target="$1" seeds="$PWD/$2" dict="$PWD/$3" max_len="${4:-4096}"
  local corpus="$build_dir/fuzz-corpus-$1"
  mkdir -p "$corpus"
  (cd "$build_dir" && "./bin/$target" "fuzz-corpus-$target" "$seeds" -dict="$dict" \
    -max_total_time="$each" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="./fuzz-$target-" 2>&1 | tail -n 40)
}
run fuzz_script_reader fuzz/corpus fuzz/script.dict
run fuzz_ini_file fuzz/corpus-ini fuzz/ini.dict
run fuzz_presets fuzz/corpus-presets fuzz/presets.dict
# Names past 255 characters are refused whole; longer inputs would only slow each run.
run fuzz_effects fuzz/corpus-effects fuzz/effects.dict 1024
