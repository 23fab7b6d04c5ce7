#!/usr/bin/env bash
# The metainfo's screenshots: each is one the build made from a replay, the
# repository's copy (which a software centre fetches) shows the same pixels,
# and its size is the one the metainfo gives. VARKON_UPDATE_GOLDEN=1 writes
# the build's screenshots over the copies (compressed).
#   screenshots_test.sh BUILD_DIR SOURCE_DIR
# Exit 0 pass, 1 fail, 77 skipped (ImageMagick is not installed).
set -uo pipefail

build_dir=$(realpath "${1:?usage: screenshots_test.sh BUILD_DIR SOURCE_DIR}")
source_dir=$(realpath "${2:?usage: screenshots_test.sh BUILD_DIR SOURCE_DIR}")
case_name=screenshots
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
need_tools convert compare identify
make_work varkon-screenshots

metainfo="$build_dir/data/described/metainfo.xml"
homepage=$(sed -n 's|.*<url type="homepage">https://github.com/\([^<]*\)</url>.*|\1|p' "$metainfo")
[[ -n "$homepage" ]] || fail "the metainfo has no homepage on GitHub"
grep -o '<image [^>]*>[^<]*</image>' "$metainfo" >"$work/images"
[[ -s "$work/images" ]] || fail "the metainfo has no screenshots"
[[ $(grep -c . "$work/images") -ge 2 ]] || fail "the metainfo has fewer than two screenshots"
while IFS= read -r image; do
  url=$(sed 's|.*>\([^<]*\)</image>|\1|' <<<"$image")
  size=$(sed -n 's|.*width="\([0-9]*\)" height="\([0-9]*\)".*|\1 \2|p' <<<"$image")
  name=${url##*/}
  [[ "$url" == "https://raw.githubusercontent.com/$homepage/v"*"/data/screenshots/$name" ]] ||
    fail "$url is not a file of the project's repository under data/screenshots/"
  made="$build_dir/data/screenshots/$name"
  kept="$source_dir/data/screenshots/$name"
  [[ -f "$made" ]] || { fail "the build made no $name"; continue; }
  if [[ "${VARKON_UPDATE_GOLDEN:-}" == 1 ]]; then
    convert "$made" -strip -define png:compression-level=9 "$kept" || fail "cannot write $kept"
  fi
  [[ -f "$kept" ]] || { fail "the repository keeps no $name (VARKON_UPDATE_GOLDEN=1 writes it)"; continue; }
  [[ "$(identify -format '%w %h' "$made")" == "$size" ]] ||
    fail "$name is $(identify -format '%w %h' "$made"), the metainfo says $size"
  differing=$(compare -metric AE "$made" "$kept" null: 2>&1)
  [[ "$differing" == 0 ]] ||
    fail "data/screenshots/$name differs from the build's in $differing pixels (VARKON_UPDATE_GOLDEN=1 rewrites it)"
done <"$work/images"

finish
