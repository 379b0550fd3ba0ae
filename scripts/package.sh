#!/usr/bin/env bash
# Builds the Debian package glimmerquill_VERSION_ARCH.deb into build-pkg/ (or $BUILD_DIR), for
# /usr. Install it with: sudo apt install ./build-pkg/glimmerquill_*.deb
# Only what the package holds is built: no test program, no benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-pkg}"
# Debian's own compiler and linker flags, with every hardening feature it has.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
BUILD_DIR="$build_dir" BUILD_TYPE="${BUILD_TYPE:-Release}" bash scripts/build.sh \
  -DCMAKE_INSTALL_PREFIX=/usr -DGQ_TESTS=OFF -DGQ_BENCH=OFF -DGQ_E2E=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" "$@"
cd "$build_dir"
cpack -G DEB
ls -1 "$PWD"/glimmerquill_*.deb
