#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree (dpkg-buildpackage writes
# its results beside the tree it builds, so the tree itself stays clean):
# the .deb, its debug symbols, .buildinfo and .changes are left in OUT_DIR,
# the copy in OUT_DIR/casino-varkon-VERSION.
#   tools/build-deb.sh OUT_DIR [SOURCE_DIR]   (JOBS sets the parallel jobs)
set -euo pipefail

out=${1:?usage: build-deb.sh OUT_DIR [SOURCE_DIR]}
source_dir=$(cd "${2:-$(dirname "$0")/..}" && pwd)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree="$out/casino-varkon-$version"
rm -rf "$tree" "$out"/casino-varkon_* "$out"/casino-varkon-dbgsym_*
mkdir -p "$tree"

# The tree's own files: what git tracks and would track in a clone, or
# (without git) everything but build directories.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -C "$tree" -xf -
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

cd "$tree"
dpkg-checkbuilddeps
DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b
ls "$out"/casino-varkon_"$version"_*.deb
