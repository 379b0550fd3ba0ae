#!/usr/bin/env bash
# Runs one Windows test program under Wine for CTest (the build's cross-compiling emulator).
#
# Now and then, with two programs starting and ending at once, a Wine client loses its
# connection to the Wine server ("wine client error:0: recvmsg: Connection reset by peer") and
# dies before or after the program ran: a fault of the test machine, not of the program. Only
# then is the program run again, at most twice; any other failure stands as it is.
#
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
err=$(mktemp "${TMPDIR:-/tmp}/gq-wine-run.XXXXXX")
trap 'rm -f "$err"' EXIT

for attempt in 1 2 3; do
  # Standard error both to CTest and to the file; standard output straight on.
  { wine "$@" 2>&1 1>&3 3>&- | tee "$err" >&2; } 3>&1
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || ! grep -q '^wine client error' "$err"; then
    exit "$status"
  fi
  [ "$attempt" -lt 3 ] && echo "wine-run.sh: Wine lost its server connection; running $1 again" >&2
done
exit "$status"
