#!/usr/bin/env bash
# Tests the Windows build (build.sh first) under Wine:
#  1. every unit and offscreen widget test program (ctest, each run through wine);
#  2. glimmerquill-cli.exe against the Linux build's glimmerquill-cli, byte for byte;
#  3. glimmerquill.exe end to end on Xvfb: type, Add, Save as, Load, Export GIF;
#  4. the installer (package.sh first makes it and the zip) installed and uninstalled silently.
# The Linux build is build/ (or $GQ_LINUX_BUILD); scripts/build.sh makes it.
set -euo pipefail
source "$(dirname "$0")/env.sh"
gq_wine_env
linuxBuild="${GQ_LINUX_BUILD:-$GQ_REPO_ROOT/build}"

[ -f "$GQ_WINDOWS_BUILD/bin/glimmerquill.exe" ] || { echo "No Windows build: run build.sh first" >&2; exit 1; }
[ -x "$linuxBuild/bin/glimmerquill-cli" ] || { echo "No Linux build in $linuxBuild: run scripts/build.sh first" >&2; exit 1; }

status=0
# Each heading says how long the tests have run so far.
stage() { echo "== $1 (after ${SECONDS}s)"; }
stage "Test programs under Wine"
(cd "$GQ_WINDOWS_BUILD" && ctest --output-on-failure -j2 --timeout 600) || status=1
stage "glimmerquill-cli.exe against the Linux build"
bash "$GQ_REPO_ROOT/tests/windows/cli_compare.sh" "$GQ_WINDOWS_BUILD/bin" "$linuxBuild/bin" || status=1
stage "glimmerquill.exe end to end"
bash "$GQ_REPO_ROOT/tests/windows/window_e2e.sh" "$GQ_WINDOWS_BUILD/bin" "$linuxBuild/bin" || status=1
stage "The installer: package.sh, then installed and uninstalled"
version=$(gq_version)
if bash "$GQ_REPO_ROOT/scripts/windows/package.sh"; then
  bash "$GQ_REPO_ROOT/tests/windows/installer.sh" \
    "$GQ_REPO_ROOT/dist/Glimmerquill-$version-setup.exe" "$version" || status=1
else
  status=1
fi
stage "Done"
exit $status
