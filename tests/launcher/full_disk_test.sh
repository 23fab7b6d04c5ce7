#!/usr/bin/env bash
# The instructions copied into a play directory on a full disk: nothing cut
# off is left behind, the launcher says it could not write the file, and the
# next start after space is freed copies it whole. A copy cut off by an older
# launcher (empty, or the start of the file) is made whole too. The play
# directory is a small tmpfs of the test's own, in a mount namespace of its
# own (skipped when this machine gives none).
#   full_disk_test.sh LAUNCHER BUILD_DIR
# Exit 0 pass, 1 fail, 77 skipped.
set -uo pipefail
launcher=$(realpath "${1:?usage: full_disk_test.sh LAUNCHER BUILD_DIR}")
build_dir=$(realpath "${2:?usage: full_disk_test.sh LAUNCHER BUILD_DIR}")
if [[ "${VARKON_IN_NAMESPACE:-}" != 1 ]]; then
  for how in "unshare -m" "unshare -rm"; do
    # shellcheck disable=SC2086 # the words are the command
    if $how true 2>/dev/null; then
      VARKON_IN_NAMESPACE=1 exec $how "$0" "$@"
    fi
  done
  echo "SKIP: no mount namespace to be had here"
  exit 77
fi
case_name=full-disk
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
make_work varkon-full-disk
installed="$build_dir/data/ohjeet.txt"
size=$(stat -c %s "$installed")
disk="$work/disk"
mkdir -p "$disk" "$work/home"
mount -t tmpfs -o size=$((size * 2 + 65536)) tmpfs "$disk" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
play="$disk/casino-varkon"
: >"$work/empty.txt"
start() {
  (cd "$work" && env -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_HOME="$disk" \
    "$launcher" --replay "$work/empty.txt") >"$work/out" 2>"$work/err"
}

# The disk filled up to less than the file needs.
mkdir -p "$play"
head -c $(( $(df --output=avail -B1 "$disk" | tail -1) - size / 2 )) /dev/zero >"$disk/filler" 2>/dev/null
start
grep -q "ohjeet.txt could not be written into the play directory" "$work/err" ||
  fail "full disk: nothing said ($(cat "$work/err"))"
[[ -e "$play/ohjeet.txt" ]] && fail "full disk: a cut-off ohjeet.txt of $(stat -c %s "$play/ohjeet.txt") bytes was left"
[[ -n "$(find "$play" -name '.ohjeet.txt.tmp*')" ]] && fail "full disk: a temporary file was left"

# Space freed: the next start copies it whole.
rm -f "$disk/filler"
start
cmp -s "$installed" "$play/ohjeet.txt" || fail "after space was freed: ohjeet.txt is not the whole file"

# What an older launcher left on a full disk is repaired: an empty file, or
# the start of the file.
for cut in 0 $((size / 3)); do
  head -c "$cut" "$installed" >"$play/ohjeet.txt"
  start
  cmp -s "$installed" "$play/ohjeet.txt" || fail "a copy cut off at $cut bytes was not made whole"
done
# The player's own instructions stay as they are.
printf 'TARNO1\r\nOMAT OHJEET\r\nLOPPU\r\n' >"$play/ohjeet.txt"
start
grep -q "OMAT OHJEET" "$play/ohjeet.txt" || fail "the player's own ohjeet.txt was replaced"
umount "$disk"
finish
