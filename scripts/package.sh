#!/usr/bin/env bash
# Builds the Debian package glimmerquill_VERSION_ARCH.deb into build-pkg/ (or $BUILD_DIR), for
# /usr. Install it with: sudo apt install ./build-pkg/glimmerquill_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-pkg}"
BUILD_DIR="$build_dir" BUILD_TYPE="${BUILD_TYPE:-Release}" bash scripts/build.sh \
  -DCMAKE_INSTALL_PREFIX=/usr -DGQ_BENCH=OFF -DGQ_E2E=OFF
cd "$build_dir"
cpack -G DEB
ls -1 "$PWD"/glimmerquill_*.deb
