#!/usr/bin/env bash
# Builds, once, what the Windows build of Glimmerquill links against: qtbase (Qt 6.4.2, from
# Debian's source package qt6-base), giflib and googletest, all with Debian's mingw-w64
# compilers, installed into one prefix in the user's cache (see env.sh). A finished prefix is
# reused; delete it to build again. About an hour on two cores.
set -euo pipefail
source "$(dirname "$0")/env.sh"

if [ -f "$GQ_WINDOWS_PREFIX/.complete" ]; then
  echo "Qt for Windows is already built in $GQ_WINDOWS_PREFIX"
  exit 0
fi

bash "$GQ_REPO_ROOT/scripts/install-deps.sh" windows

# apt-get source needs the source archive, which Debian's images leave out.
srcList=/etc/apt/sources.list.d/glimmerquill-src.sources
if [ ! -f "$srcList" ]; then
  gq_sudo tee "$srcList" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  gq_sudo apt-get update
fi

src="$GQ_CACHE_ROOT/src"
mkdir -p "$src"
cd "$src"
[ -d qt6-base-$GQ_QT_VERSION+dfsg ] || apt-get source qt6-base
[ -d giflib-5.2.1 ] || apt-get source giflib
[ -d googletest-1.12.1 ] || apt-get source googletest
qtSrc="$src/qt6-base-$GQ_QT_VERSION+dfsg"

# Debian's tarball drops Qt's copy of the Wintab headers, which the Windows platform plugin
# includes; Wine's LGPL ones declare the same interface. They lean on three macros of Wine's
# own <winnt.h> that MinGW's lacks, so those come first.
wintab="$qtSrc/src/3rdparty/wintab"
mkdir -p "$wintab"
cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
{
  cat <<'PROLOGUE'
#ifndef WINELIB_NAME_AW
# ifdef UNICODE
#  define WINELIB_NAME_AW(name) name##W
# else
#  define WINELIB_NAME_AW(name) name##A
# endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
# define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
# define API WINAPI
#endif
PROLOGUE
  cat /usr/include/wine/wine/windows/wintab.h
} >"$wintab/wintab.h.new"
if ! cmp -s "$wintab/wintab.h.new" "$wintab/wintab.h"; then
  mv "$wintab/wintab.h.new" "$wintab/wintab.h"
else
  rm "$wintab/wintab.h.new"
fi

# Qt 6.4 leaves one use of the dynamic OpenGL loader unguarded, which breaks the Windows
# platform plugin when OpenGL is off. The edit is idempotent.
perl -0pi -e 's/#if QT_CONFIG\(dynamicgl\)\n(    return QOpenGLStaticContext)/#if QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)\n$1/' \
  "$qtSrc/src/plugins/platforms/windows/qwindowswindow.cpp"

prefix="$GQ_WINDOWS_PREFIX"
rm -rf "$prefix"
mkdir -p "$prefix"

# The configure options, in one place. Shared Release libraries; the third-party libraries
# Windows lacks come from Qt's own copies. Left out: what the program does not use.
qtOptions=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$GQ_TOOLCHAIN"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_undocommand=ON
  -DFEATURE_undostack=ON
  -DFEATURE_undogroup=ON
  -DFEATURE_inputdialog=ON
  -DFEATURE_freetype=ON
)

# A build stopped part way (the session ended, say) goes on where it stopped.
qtBuild="$src/qt-build"
[ -f "$qtBuild/build.ninja" ] || cmake -S "$qtSrc" -B "$qtBuild" "${qtOptions[@]}"
cmake --build "$qtBuild" -j2
cmake --install "$qtBuild"

# giflib: only the library the tests read GIFs back with, built as a static one.
gifBuild="$src/giflib-build"
rm -rf "$gifBuild"
mkdir -p "$gifBuild" "$prefix/include" "$prefix/lib"
for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
  "$GQ_TRIPLE-gcc-posix" -O2 -c "$src/giflib-5.2.1/$c.c" -o "$gifBuild/$c.o"
done
"$GQ_TRIPLE-ar" rcs "$prefix/lib/libgif.a" "$gifBuild"/*.o
cp "$src/giflib-5.2.1/gif_lib.h" "$prefix/include/"
cp "$src/giflib-5.2.1/COPYING" "$prefix/giflib-COPYING"

# googletest and googlemock, static, for the test programs.
gtestBuild="$src/googletest-build"
rm -rf "$gtestBuild"
cmake -S "$src/googletest-1.12.1" -B "$gtestBuild" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$GQ_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
cmake --build "$gtestBuild" -j2
cmake --install "$gtestBuild"

touch "$prefix/.complete"
echo "Qt, giflib and googletest for Windows are in $prefix"
