#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks what dpkg will see: the control
# fields (the dependencies that dpkg-shlibdeps found among them) and the list of files.
#
#   deb_package.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
expected_version=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/gq-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB -B "$out" --config "$build_dir/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb="$out/glimmerquill_${expected_version}_$arch.deb"
[ -f "$deb" ] || { ls "$out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = glimmerquill ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$expected_version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
grep -q 'colour-coded player names' <<<"$(field Description)" || fail "no Description"
depends=$(field Depends)
grep -q 'qt6-translations-l10n' <<<"$(field Recommends)" ||
  fail "Recommends lacks Qt's translations: $(field Recommends)"
# The libraries the two programs link, each by the Debian package that holds it.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  grep -qxF "$package" <<<"$(tr ',' '\n' <<<"$depends" | cut -d'(' -f1 | tr -d ' ')" ||
    fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$out/files"
for f in ./usr/bin/glimmerquill ./usr/bin/glimmerquill-cli \
  ./usr/share/applications/org.glimmerquill.Glimmerquill.desktop \
  ./usr/share/metainfo/org.glimmerquill.Glimmerquill.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/glimmerquill.svg \
  ./usr/share/icons/hicolor/16x16/apps/glimmerquill.png \
  ./usr/share/icons/hicolor/256x256/apps/glimmerquill.png \
  ./usr/share/man/man1/glimmerquill.1.gz ./usr/share/man/man1/glimmerquill-cli.1.gz \
  ./usr/share/glimmerquill/README ./usr/share/glimmerquill/translations/glimmerquill_ru.qm \
  ./usr/share/glimmerquill/translations/glimmerquill_de.qm \
  ./usr/share/glimmerquill/translations/glimmerquill_en.qm; do
  grep -qx -- "$f" "$out/files" || fail "$f is not in the package"
done
if grep -q '^\./usr/local' "$out/files"; then fail "files under /usr/local"; fi
# Programs go out without their debugging information.
dpkg-deb -x "$deb" "$out/root"
for p in glimmerquill glimmerquill-cli; do
  grep -q ', stripped' <<<"$(file "$out/root/usr/bin/$p")" || fail "$p is not stripped"
done

# Debian's package checker has its say on errors and warnings. A package built without a
# maintainer's address (-DGQ_MAINTAINER="Name <address>") cannot name one, which is all it may
# say about that.
suppress=""
if ! grep -q '<.*@.*>' <<<"$(field Maintainer)"; then
  suppress="--suppress-tags malformed-contact,syntax-error-in-debian-changelog"
fi
# shellcheck disable=SC2086
if ! out=$(lintian --fail-on error,warning $suppress "$deb" 2>&1); then
  fail "lintian: $(grep -v '^running with root' <<<"$out")"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "package ok: $(basename "$deb")"
