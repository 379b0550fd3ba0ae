#!/usr/bin/env bash
# Reads the library search path (RUNPATH and RPATH) of every program built into the folders given
# and fails on an entry that is empty or relative: the loader reads an empty entry as the current
# folder and a relative one from it, so a library planted beside a user's script would run.
# "$ORIGIN" entries are the program's own folder and pass.
#
#   library_paths.sh FOLDER...
set -euo pipefail
failures=0
programs=0
for folder in "$@"; do
  while IFS= read -r -d '' file; do
    # Only ELF files have a dynamic section; scripts and data beside the programs are passed over.
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    programs=$((programs + 1))
    while IFS= read -r paths; do
      # An empty entry shows as a leading, trailing or doubled colon.
      IFS=: read -r -a entries <<<"$paths:"
      if [[ "$paths" == :* || "$paths" == *: || "$paths" == *::* || -z "$paths" ]]; then
        echo "FAIL: $file searches the current folder (empty entry): [$paths]" >&2
        failures=$((failures + 1))
      fi
      for entry in "${entries[@]}"; do
        [ -n "$entry" ] || continue
        case "$entry" in
          /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
          *)
            echo "FAIL: $file searches a folder relative to the current one: $entry in [$paths]" >&2
            failures=$((failures + 1))
            ;;
        esac
      done
    done < <(readelf -d "$file" | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
  done < <(find "$folder" -maxdepth 1 -type f -perm -u+x -print0)
done
if [ "$programs" -eq 0 ]; then
  echo "FAIL: no program found in $*" >&2
  exit 1
fi
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "library paths ok: $programs programs"
