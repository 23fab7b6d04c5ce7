#!/usr/bin/env bash
# Removes what `make install` put in place, as listed in CMake's install
# manifest, and then every directory that this leaves empty (a shared
# directory that still holds something else stays).
#   tools/uninstall.sh [MANIFEST]   (default build/install_manifest.txt)
set -euo pipefail

manifest=${1:-build/install_manifest.txt}
if [[ ! -f "$manifest" ]]; then
  echo "uninstall: $manifest not found: nothing was installed from this build (make install)" >&2
  exit 1
fi

dirs=()
while IFS= read -r file || [[ -n "$file" ]]; do
  [[ -n "$file" ]] || continue
  if [[ -e "$file" || -L "$file" ]]; then
    rm -f -- "$file"
    echo "removed $file"
  fi
  dirs+=("$(dirname -- "$file")")
done <"$manifest"

# The deepest directories first, so a parent is looked at after its children.
printf '%s\n' "${dirs[@]}" | sort -u -r | while IFS= read -r dir; do
  while [[ "$dir" != "/" && -d "$dir" ]] && rmdir -- "$dir" 2>/dev/null; do
    echo "removed $dir/"
    dir=$(dirname -- "$dir")
  done
done
