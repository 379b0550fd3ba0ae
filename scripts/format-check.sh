#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or fuzz differs from what clang-format makes of it
# with the repository's .clang-format; prints the differences. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format not found: scripts/install-deps.sh installs it" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -co --exclude-standard -- src tests bench fuzz |
  grep -E '\.(cpp|h)$')
[ "${#files[@]}" -eq 0 ] && exit 0
clang-format --dry-run -Werror "${files[@]}"
