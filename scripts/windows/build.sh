#!/usr/bin/env bash
# Cross-builds both programs and their test programs for 64-bit Windows, against the Qt that
# build-qt.sh put in the cache, into build-windows/ (or $GQ_WINDOWS_BUILD). The programs'
# folder (bin/) gets the DLLs and plugins they need, so it runs as it is under Wine.
set -euo pipefail
source "$(dirname "$0")/env.sh"

if [ ! -f "$GQ_WINDOWS_PREFIX/.complete" ]; then
  echo "No Qt for Windows in $GQ_WINDOWS_PREFIX: run scripts/windows/build-qt.sh first" \
    "(about an hour on two cores)." >&2
  exit 1
fi

bash "$GQ_REPO_ROOT/scripts/install-deps.sh" windows
cmake -S "$GQ_REPO_ROOT" -B "$GQ_WINDOWS_BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$GQ_TOOLCHAIN" \
  -DGQ_WINDOWS_PREFIX="$GQ_WINDOWS_PREFIX" \
  -DCMAKE_PREFIX_PATH="$GQ_WINDOWS_PREFIX" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release \
  -DGQ_E2E=OFF -DGQ_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$GQ_REPO_ROOT/tests/windows/wine-run.sh" \
  "$@"
cmake --build "$GQ_WINDOWS_BUILD" -j2
gq_deploy "$GQ_WINDOWS_BUILD/bin" tests
