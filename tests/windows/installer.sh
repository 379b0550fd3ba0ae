#!/usr/bin/env bash
# The installer package.sh makes, run silently under Wine in a prefix of its own, as a user with
# a fresh Windows would: the programs under Program Files and running from there, the Start menu
# entry, the entry in Apps & features, no .cfg association unless asked for; then the
# uninstaller takes all of it away again.
#
#   installer.sh SETUP_EXE VERSION
set -euo pipefail
setup=$(realpath "$1")
version=$2
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/gq-installer.XXXXXX")
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

wineboot --init >/dev/null 2>&1 || true
wineserver -w
wine "$setup" /S || fail "the installer ended with status $?"
wineserver -w

dir="$WINEPREFIX/drive_c/Program Files/Glimmerquill"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Glimmerquill.lnk"
uninstallKey='\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Glimmerquill\]'
for f in glimmerquill.exe glimmerquill-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll qt.conf LICENSE.txt \
  licenses/Qt-LGPL-3.0.txt licenses/README.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "$f is not installed"
done
said=$(wine 'C:\Program Files\Glimmerquill\glimmerquill-cli.exe' --version | tr -d '\r') || true
[ "$said" = "Glimmerquill $version" ] || fail "the installed program says '$said'"
[ -f "$menu" ] || fail "no Start menu entry"
grep -q "$uninstallKey" "$WINEPREFIX/system.reg" || fail "no entry in Apps & features"
! grep -q 'Glimmerquill\.Script' "$WINEPREFIX/system.reg" || fail ".cfg files were associated unasked"

wine 'C:\Program Files\Glimmerquill\uninstall.exe' /S || fail "the uninstaller ended with status $?"
wineserver -w
[ ! -e "$dir" ] || fail "the uninstaller left $(cd "$dir" && ls)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start menu entry"
! grep -q "$uninstallKey" "$WINEPREFIX/system.reg" || fail "the uninstaller left its entry"

[ "$failures" = 0 ] || { echo "installer: $failures failure(s)" >&2; exit 1; }
echo "installer: ok"
