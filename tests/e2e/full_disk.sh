#!/usr/bin/env bash
# A save in place on a full disk: a 64 KiB tmpfs, mounted in a mount namespace of its own (so
# only as root), holds a script with two names. Normalizing a 6,000-frame script into it fails
# before any old byte changes; a script that fits is written, and no recovery copy stays.
#
#   full_disk.sh BIN_DIR        (exit 77, skipped, when not root or no tmpfs can be mounted)
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  cli=$2/glimmerquill-cli tmp=$3
  disk=$tmp/disk
  mkdir "$disk"
  mount -t tmpfs -o size=64k tmpfs "$disk" || exit 77
  printf 'name "^1old"\r\n' > "$tmp/old.cfg"
  cp "$tmp/old.cfg" "$disk/t.cfg"
  ln "$disk/t.cfg" "$disk/u.cfg"

  status=0
  "$cli" normalize "$tmp/big.cfg" "$disk/t.cfg" 2> "$tmp/err" || status=$?
  fail() { echo "FAIL: $*" >&2; cat "$tmp/err" >&2; ls -la "$disk" >&2; exit 1; }
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  grep -qxF "glimmerquill-cli: Cannot write \"$disk/t.cfg\": No space left on device" "$tmp/err" ||
    fail "not the full-disk message"
  for name in t.cfg u.cfg; do
    cmp -s "$tmp/old.cfg" "$disk/$name" || fail "$name lost its old script"
  done
  [ "$(ls -A "$disk")" = $'t.cfg\nu.cfg' ] || fail "files left behind"

  printf 'name a; wait 6; name b\n' > "$tmp/small.cfg"
  "$cli" normalize "$tmp/small.cfg" "$disk/t.cfg" 2> "$tmp/err" || fail "the small script"
  printf 'set com_maxfps 30\r\nname "a"\r\nwait 6\r\nname "b"\r\nset com_maxfps 125\r\n' \
    > "$tmp/small.out"
  cmp -s "$tmp/small.out" "$disk/u.cfg" || fail "u.cfg does not hold the small script"
  [ "$(ls -A "$disk")" = $'t.cfg\nu.cfg' ] || fail "files left behind by the save that fitted"
  umount "$disk"
  echo "full_disk: ok"
  exit 0
fi

bin_dir=$1
if [ "$(id -u)" != 0 ]; then
  echo "full_disk: skipped, mounting a tmpfs needs root"
  exit 77
fi
if ! unshare --mount true 2> /dev/null; then
  echo "full_disk: skipped, no mount namespace can be made here"
  exit 77
fi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gq-full-disk.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
for ((i = 0; i < 6000; i++)); do printf 'name "^%dframe %d"\r\nwait 1\r\n' $((i % 10)) "$i"; done \
  > "$tmp/big.cfg"
status=0
unshare --mount --propagation private bash "$0" --inside "$bin_dir" "$tmp" || status=$?
if [ "$status" = 77 ]; then echo "full_disk: skipped, no tmpfs could be mounted"; fi
exit "$status"
