# Where the Windows build keeps what it builds once and reuses: sourced by the scripts beside it.
# shellcheck shell=bash
GQ_QT_VERSION=6.4.2
GQ_CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/glimmerquill"
# Qt, giflib and googletest for Windows, installed into one prefix.
export GQ_WINDOWS_PREFIX="${GQ_WINDOWS_PREFIX:-$GQ_CACHE_ROOT/qt-$GQ_QT_VERSION-mingw64}"
GQ_TRIPLE=x86_64-w64-mingw32
GQ_REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
GQ_TOOLCHAIN="$GQ_REPO_ROOT/cmake/mingw-w64-x86_64.cmake"
GQ_WINDOWS_BUILD="${GQ_WINDOWS_BUILD:-$GQ_REPO_ROOT/build-windows}"

gq_sudo() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

# The compiler's own runtime DLLs (the C++ library, libgcc, winpthread), which every program
# and Qt DLL built with it needs beside it.
gq_runtime_dlls() {
  local gccLib
  gccLib="$(dirname "$("$GQ_TRIPLE-g++-posix" -print-libgcc-file-name)")"
  echo "$gccLib/libstdc++-6.dll" "$gccLib/libgcc_s_seh-1.dll" \
    "/usr/$GQ_TRIPLE/lib/libwinpthread-1.dll"
}
