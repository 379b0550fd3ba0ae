#!/usr/bin/env bash
# Builds the reader's fuzz target with clang and runs it for FUZZ_SECONDS (60 by default),
# starting from the seed scripts in fuzz/corpus. Fails on any crash, sanitizer report or slow input.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGQ_FUZZ=ON -DGQ_BENCH=OFF -DGQ_E2E=OFF >/dev/null
cmake --build "$build_dir" -j2 --target fuzz_script_reader

# The corpus grows in the build folder; the seeds in the repository stay as they are.
corpus="$build_dir/fuzz-corpus"
mkdir -p "$corpus"
cd "$build_dir"
./bin/fuzz_script_reader "fuzz-corpus" ../fuzz/corpus -dict=../fuzz/script.dict \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=./fuzz- 2>&1 | tail -n 40
