#!/usr/bin/env bash
# Makes the two Windows downloads from the cross-build (build.sh first):
#   dist/Glimmerquill-VERSION-windows-x64.zip   portable: unpack anywhere and run
#   dist/Glimmerquill-VERSION-setup.exe         installer (NSIS): Program Files, Start menu,
#                                               uninstaller, optional .cfg association
set -euo pipefail
source "$(dirname "$0")/env.sh"

build="$GQ_WINDOWS_BUILD"
[ -f "$build/bin/glimmerquill.exe" ] || { echo "No Windows build in $build: run build.sh first" >&2; exit 1; }
version=$(gq_version)
dist="$GQ_REPO_ROOT/dist"
name="Glimmerquill-$version"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage" "$dist"

cp "$build/bin/glimmerquill.exe" "$build/bin/glimmerquill-cli.exe" "$stage/"
# The window's translations, which gq_deploy joins with Qt's own.
mkdir -p "$stage/translations"
cp "$build/bin/translations"/glimmerquill_*.qm "$stage/translations/"
gq_deploy "$stage"
"$GQ_TRIPLE-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Licences: the program's own, Qt's (LGPL-3.0, with where its source is), the libraries built
# into the Qt DLLs, and the compiler runtime's.
qtSrc="$GQ_CACHE_ROOT/src/qt6-base-$GQ_QT_VERSION+dfsg"
lic="$stage/licenses"
mkdir -p "$lic"
cp "$GQ_REPO_ROOT/LICENSE" "$stage/LICENSE.txt"
cp "$qtSrc/LICENSES/LGPL-3.0-only.txt" "$lic/Qt-LGPL-3.0.txt"
cp "$qtSrc/LICENSES/GPL-3.0-only.txt" "$lic/GPL-3.0.txt"
cp "$qtSrc/src/3rdparty/freetype/LICENSE.txt" "$lic/FreeType.txt"
cp "$qtSrc/src/3rdparty/harfbuzz-ng/COPYING" "$lic/HarfBuzz.txt"
cp "$qtSrc/src/3rdparty/libpng/LICENSE" "$lic/libpng.txt"
cp "$qtSrc/src/3rdparty/zlib/LICENSE" "$lic/zlib.txt"
cp "$qtSrc/src/3rdparty/pcre2/LICENCE" "$lic/PCRE2.txt"
cp "$qtSrc/src/3rdparty/double-conversion/LICENSE" "$lic/double-conversion.txt"
cp "$qtSrc/src/3rdparty/md4c/LICENSE.md" "$lic/md4c.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$lic/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$lic/mingw-w64-winpthreads.txt"
qtDebianVersion=$(dpkg-parsechangelog -l "$qtSrc/debian/changelog" -S Version)
sed 's/$/\r/' >"$lic/README.txt" <<README
Glimmerquill $version for Windows

Glimmerquill itself is under the MIT License (LICENSE.txt).

The Qt DLLs (Qt6Core, Qt6Gui, Qt6Widgets and the plugins) are Qt $GQ_QT_VERSION, used under the
GNU Lesser General Public License version 3 (Qt-LGPL-3.0.txt, which builds on GPL-3.0.txt).
They were built from Debian's source package qt6-base, version $qtDebianVersion, with
scripts/windows/build-qt.sh of Glimmerquill's source, which gives every configure option and
the two changes it makes to that source: Wine's Wintab headers, which Debian's tarball lacks,
and a guard around one call to the OpenGL loader, which this build leaves out. You may replace
them with your own build of the same Qt version.

Built into the Qt DLLs: FreeType, HarfBuzz, libpng, zlib, PCRE2, double-conversion and md4c,
each under the licence in the file of its name. The C++ runtime (libstdc++-6.dll,
libgcc_s_seh-1.dll) is GCC's, under GPL-3.0 with the GCC Runtime Library Exception, and
libwinpthread-1.dll is mingw-w64's (GCC-runtime.txt, mingw-w64-winpthreads.txt).
README

zip="$dist/$name-windows-x64.zip"
rm -f "$zip"
(cd "$build/package" && zip -qr9 "$zip" "$name")

makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$name-setup.exe" \
  -DICON="$build/src/app/glimmerquill.ico" "$GQ_REPO_ROOT/scripts/windows/installer.nsi"

ls -l "$zip" "$dist/$name-setup.exe"
