#!/usr/bin/env bash
# The Debian package, checked as a packager would:
#   deb_test.sh package OUT_DIR SOURCE_DIR BUILD_DIR
#     builds it into OUT_DIR (tools/build-deb.sh); lintian --pedantic finds
#     nothing that is not overridden with its reason; its files are the ones
#     make install lays out (BUILD_DIR's install at /usr), owned by root; no
#     file of it or of its debug symbols holds a path of the trees it was
#     built from; its version is the project's.
#   deb_test.sh reproducible OUT_DIR SOURCE_DIR
#     a second build from another directory, with another time zone, locale
#     and umask, gives the same packages, byte for byte (diffoscope shows any
#     difference when it is installed).
#   deb_test.sh autopkgtest OUT_DIR
#     the package's autopkgtest passes on this machine (autopkgtest -- null
#     installs it; it is purged again after). Needs root or sudo and a
#     machine without casino-varkon installed; skipped otherwise.
# Exit 0 pass, 1 fail, 77 skipped (a packaging tool is missing, or the
# autopkgtest cannot install here).
set -uo pipefail

mode=${1:?usage: deb_test.sh package|reproducible|autopkgtest OUT_DIR ...}
out=${2:?usage: deb_test.sh MODE OUT_DIR ...}
case_name=deb-$mode
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
need_tools dpkg-buildpackage dh lintian dpkg-deb
make_work varkon-deb
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

# The packages of a build in OUT_DIR: the .deb and its debug symbols.
packages() { ls "$1"/casino-varkon_*.deb "$1"/casino-varkon-dbgsym_*.deb 2>/dev/null; }

build() {  # OUT_DIR SOURCE_DIR [ENV...]
  local dir=$1 source=$2
  shift 2
  env "$@" JOBS="$jobs" "$source/tools/build-deb.sh" "$dir" "$source" >"$dir.log" 2>&1 ||
    { tail -40 "$dir.log"; echo "FAIL: the package does not build (log: $dir.log)"; exit 1; }
}

case "$mode" in
package)
  source_dir=$(realpath "${3:?SOURCE_DIR}")
  build_dir=$(realpath "${4:?BUILD_DIR}")
  rm -rf "$out"
  mkdir -p "$out"
  out=$(realpath "$out")
  build "$out" "$source_dir"
  deb=$(ls "$out"/casino-varkon_*.deb)
  changes=$(ls "$out"/casino-varkon_*.changes)

  # The project's version is the package's.
  project=$(sed -n 's/^project([a-z_]* VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
  packaged=$(dpkg-deb -f "$deb" Version)
  [[ "$packaged" == "$project" ]] || fail "the package's version $packaged is not the project's $project"

  # lintian, pedantic: every tag left is a failure, whatever its level; a
  # tag of no harm is overridden with its reason in the package's overrides.
  lintian --pedantic --display-info --display-experimental "$changes" >"$work/lintian" 2>"$work/lintian.err"
  grep -v "running with root privileges" "$work/lintian.err" >>"$work/lintian"
  [[ -s "$work/lintian" ]] && fail "lintian: $(cat "$work/lintian")"
  echo "lintian --pedantic: $(grep -c '^[EW]:' "$work/lintian") errors and warnings, $(grep -c '^[IPX]:' "$work/lintian") other tags"

  # The files are make install's layout at /usr, man pages and long
  # documents compressed, with Debian's copyright, changelog and lintian
  # overrides beside them.
  DESTDIR="$work/layout" cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
  (cd "$work/layout" && find . -type f | sed 's|^\./|/|' ; echo /usr/share/doc/casino-varkon/copyright;
   echo /usr/share/doc/casino-varkon/changelog; echo /usr/share/lintian/overrides/casino-varkon) |
    sort >"$work/expected"
  dpkg-deb -c "$deb" >"$work/listing"
  awk '$1 !~ /^d/ { print $6 }' "$work/listing" | sed 's|^\./|/|' >"$work/packaged.raw"
  sed -E 's#^(/usr/share/(man|doc)/.*)\.gz$#\1#' "$work/packaged.raw" | sort >"$work/packaged"
  diff "$work/expected" "$work/packaged" >"$work/layout.diff" ||
    fail "the package's files are not make install's: $(cat "$work/layout.diff")"
  grep -q '^/usr/share/man/man6/.*\.6$' "$work/packaged.raw" && fail "a manual page is not compressed"
  awk '$2 != "root/root"' "$work/listing" >"$work/owners"
  [[ -s "$work/owners" ]] && fail "files not owned by root: $(cat "$work/owners")"
  for program in $(grep '^/usr/games/' "$work/packaged"); do
    grep -q "^-rwxr-xr-x .* \.$program\$" "$work/listing" || fail "$program is not executable"
  done

  # No path of the trees it was built from, in the programs or the debug
  # symbols.
  for package in $(packages "$out"); do
    rm -rf "$work/contents"
    dpkg-deb -x "$package" "$work/contents"
    grep -rlF -e "$out/" -e "$source_dir/" -e "$build_dir/" "$work/contents" >"$work/paths" &&
      fail "$(basename "$package") holds the build's paths in: $(sed "s|$work/contents||" "$work/paths")"
  done
  ;;

reproducible)
  source_dir=$(realpath "${3:?SOURCE_DIR}")
  out=$(realpath "$out")
  [[ -n "$(packages "$out")" ]] || { echo "FAIL: no package in $out (deb.package builds it)"; exit 1; }
  # Another directory, of another length, another time zone, locale and
  # umask.
  again="$work/another/directory/for/the/second/build"
  mkdir -p "$again"
  (umask 0002 && build "$again" "$source_dir" TZ=Pacific/Kiritimati LC_ALL=C.UTF-8) || exit 1
  for package in $(packages "$out"); do
    name=$(basename "$package")
    if ! cmp -s "$package" "$again/$name"; then
      if command -v diffoscope >/dev/null 2>&1; then
        diffoscope "$package" "$again/$name" | head -60
      else
        for side in "$package" "$again/$name"; do
          rm -rf "$work/x" && mkdir "$work/x" && dpkg-deb -R "$side" "$work/x" &&
            (cd "$work/x" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$side.md5"
        done
        diff "$package.md5" "$again/$name.md5" | head -40
      fi
      fail "$name differs between two builds from different directories"
    fi
  done
  echo "the second build's packages are byte for byte the first's: $(packages "$again" | xargs -n1 basename | tr '\n' ' ')"
  ;;

autopkgtest)
  need_tools autopkgtest flock
  out=$(realpath "$out")
  deb=$(ls "$out"/casino-varkon_*.deb 2>/dev/null) || { echo "FAIL: no package in $out (deb.package builds it)"; exit 1; }
  tree=$(ls -d "$out"/casino-varkon-*/ | head -1)
  if [[ $(id -u) -eq 0 ]]; then
    sudo=()
  elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  else
    echo "SKIP: the autopkgtest installs the package: it needs root or sudo"
    exit 77
  fi
  # One install at a time on this machine; a player's own install is left
  # alone.
  exec 9>"${TMPDIR:-/tmp}/casino-varkon-autopkgtest.lock"
  flock -w 900 9 || { echo "FAIL: another autopkgtest holds the lock"; exit 1; }
  if dpkg-query -W -f='${Status}' casino-varkon 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: casino-varkon is installed on this machine; the autopkgtest would replace it"
    exit 77
  fi
  # apt waits for another apt on this machine instead of failing at once.
  echo 'DPkg::Lock::Timeout "600";' >"$work/apt.conf"
  "${sudo[@]}" env APT_CONFIG="$work/apt.conf" autopkgtest "$deb" "$tree" -- null >"$work/autopkgtest.log" 2>&1
  status=$?
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y casino-varkon \
    >"$work/purge.log" 2>&1 ||
    fail "the package could not be purged: $(tail -5 "$work/purge.log")"
  [[ $status == 0 ]] || fail "autopkgtest: status $status: $(tail -40 "$work/autopkgtest.log")"
  grep -qE '^replay +PASS' "$work/autopkgtest.log" || fail "the autopkgtest's replay did not pass"
  sed -n '/test replay: \[---/,/test replay: ---\]/p' "$work/autopkgtest.log"
  ;;

*)
  echo "usage: deb_test.sh package|reproducible|autopkgtest OUT_DIR ..." >&2
  exit 2
  ;;
esac
finish
