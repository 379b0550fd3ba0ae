#!/usr/bin/env bash
# The one list of system packages the project needs on Debian 12: building, the desktop
# program, the tests (including the end-to-end ones on a real X server), benchmarks and fuzzing.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth openbox xdotool imagemagick xclip x11-utils
  fonts-dejavu-core
  librsvg2-bin desktop-file-utils appstream man-db dpkg-dev file lintian
  libgif-dev gifsicle
)
# `install-deps.sh windows` adds what cross-building for Windows and testing under Wine take.
if [ "${1:-}" = windows ]; then
  packages+=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 libwine-dev nsis ninja-build zip unzip
  )
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}" </dev/null
