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

# The program's version, as the top CMakeLists.txt states it.
gq_version() {
  sed -n 's/^project(Glimmerquill VERSION \([0-9.]*\).*/\1/p' "$GQ_REPO_ROOT/CMakeLists.txt"
}

gq_sudo() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

# The compiler's own runtime DLLs (the C++ library, libgcc, winpthread), which every program
# and Qt DLL built with it needs beside it.
gq_runtime_dlls() {
  local gccLib
  gccLib="$(dirname "$("$GQ_TRIPLE-g++-posix" -print-libgcc-file-name)")"
  echo "$gccLib/libstdc++-6.dll" "$gccLib/libgcc_s_seh-1.dll" \
    "/usr/$GQ_TRIPLE/lib/libwinpthread-1.dll"
}

# Puts beside the programs in $1 what they need to run on Windows: the Qt and runtime DLLs and
# the platform and style plugins (qt 6.4 has no windeployqt; this list is the deployment).
# With "tests", QtTest too, for the widget test programs.
gq_deploy() {
  local dest=$1 what=${2:-}
  mkdir -p "$dest/platforms" "$dest/styles"
  local dlls=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
  [ "$what" = tests ] && dlls+=(Qt6Test.dll)
  for dll in "${dlls[@]}"; do cp -u "$GQ_WINDOWS_PREFIX/bin/$dll" "$dest/"; done
  # The window's platform, and the offscreen one that glimmerquill-cli gif draws on.
  cp -u "$GQ_WINDOWS_PREFIX/plugins/platforms/qwindows.dll" \
    "$GQ_WINDOWS_PREFIX/plugins/platforms/qoffscreen.dll" "$dest/platforms/"
  cp -u "$GQ_WINDOWS_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$dest/styles/"
  # shellcheck disable=SC2046
  cp -u $(gq_runtime_dlls) "$dest/"
  # Qt's own translations for the window's languages, from Debian's qt6-translations-l10n (.qm
  # files are the same on every system), beside the program's in translations/.
  mkdir -p "$dest/translations"
  local ts language
  for ts in "$GQ_REPO_ROOT"/translations/glimmerquill_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#glimmerquill_}
    [ "$language" = en ] || cp -u "/usr/share/qt6/translations/qtbase_$language.qm" "$dest/translations/"
  done
  # Plugins beside the program, wherever it is unpacked.
  printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$dest/qt.conf"
}

# Wine in a prefix of its own, quiet, with no desktop integration to set up.
gq_wine_env() {
  export WINEPREFIX="${WINEPREFIX:-$GQ_CACHE_ROOT/wine}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  # Windows keeps faces in its font folder, where the offscreen platform of the tests and of
  # glimmerquill-cli gif finds them; a Wine prefix's folder starts empty.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -d "$fonts" ] && ! ls "$fonts"/*.ttf >/dev/null 2>&1; then
    cp /usr/share/fonts/truetype/dejavu/*.ttf "$fonts/"
  fi
}
