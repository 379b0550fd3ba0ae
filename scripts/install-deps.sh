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
  libgif-dev gifsicle python3-pil chromium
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

# Nothing to do when every package is there already: no package lists fetched, no lock taken.
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps.sh: every package is installed already"
  exit 0
fi

# Another apt-get (an upgrade the system started, say) may hold the package lock for a while:
# wait for it rather than fail.
lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock[@]}" update
$sudo apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null
