#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan (or
# $BUILD_DIR) and runs the whole test suite there. Any report fails the test that made it.
# Unoptimised: it builds much faster, and the suite's run time is small either way.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-asan}"
BUILD_DIR="$build_dir" BUILD_TYPE="${BUILD_TYPE:-Debug}" bash scripts/build.sh \
  -DGQ_SANITIZE=ON -DGQ_BENCH=OFF
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build_dir"
ctest --output-on-failure -j2 --timeout 900
