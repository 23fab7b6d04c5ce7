#!/usr/bin/env bash
# The package on this machine as a player gets it (CI runs it; it needs root
# or sudo and a machine without casino-varkon): installed with apt-get from
# the .deb, the launcher started by an unprivileged user from another
# directory (its menu and a game chosen there, replayed), then purged,
# leaving nothing of it on the file system.
#   system_test.sh DEB
# Exit 0 pass, 1 fail.
set -uo pipefail

deb=$(realpath "${1:?usage: system_test.sh DEB}")
case_name=deb-system
# shellcheck source=SCRIPTDIR/../e2e/xlib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/xlib.sh"
make_work varkon-deb-system
chmod 755 "$work"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  echo "FAIL: installing the package needs root or sudo"
  exit 1
fi
if dpkg-query -W -f='${Status}' casino-varkon 2>/dev/null | grep -q 'ok installed'; then
  echo "FAIL: casino-varkon is installed on this machine already"
  exit 1
fi
player=nobody

# Installed as a player installs a downloaded package.
(cd "$(dirname "$deb")" && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get -o DPkg::Lock::Timeout=600 install -y "./$(basename "$deb")") >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log"; echo "FAIL: apt-get install ./$(basename "$deb")"; exit 1; }
dpkg-query -L casino-varkon | grep -v '^/\.$' >"$work/files"
echo "installed: $(wc -l <"$work/files") files and directories"

# The player's home and scripts, and a directory of someone else's to start
# from, where the player can write nothing.
home="$work/home"
start="$work/start"
mkdir -p "$home" "$start"
chown "$player" "$home"
: >"$work/menu.replay"
printf '"1" wait 3\n' >"$work/game.replay"
chmod 644 "$work"/*.replay
play() {  # SCRIPT TEXT_OUTPUT: the launcher as the player, by name from the player's PATH
  (cd "$start" && runuser -u "$player" -- env -i HOME="$home" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    casino-varkon --replay "$1" --text "$home/$2") >"$work/out" 2>"$work/err"
}
play "$work/menu.replay" menu.txt || fail "the menu: status $? ($(cat "$work/err"))"
grep -q "Casino Varkon - rahapelien kokoelma" "$home/menu.txt" || fail "the menu has no title"
play "$work/game.replay" game.txt || fail "the first game from the menu: status $? ($(cat "$work/err"))"
grep -q '[^ ]' "$home/game.txt" || fail "the first game shows a blank screen"
cmp -s "$home/menu.txt" "$home/game.txt" && fail "the menu's 1 started no game"
dir="$home/.local/share/casino-varkon"
cmp -s /usr/share/games/casino-varkon/ohjeet.txt "$dir/ohjeet.txt" ||
  fail "the play directory has not the installed ohjeet.txt"
others=$(find "$home" ! -user "$player")
[[ -z "$others" ]] || fail "files in the player's home not the player's: $others"
[[ -z "$(ls -A "$start")" ]] || fail "files were written where the launcher was started"
echo "played as $player from $start: the menu and the first game; the play directory holds $(ls "$dir" | tr '\n' ' ')"

# Purged: the package is gone from dpkg's list, and so is every file of it,
# and every directory of it that no other package holds.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y casino-varkon \
  >"$work/purge.log" 2>&1 ||
  fail "apt-get purge: $(tail -5 "$work/purge.log")"
dpkg-query -W casino-varkon >/dev/null 2>&1 && fail "dpkg still knows casino-varkon: $(dpkg -l casino-varkon | tail -1)"
while IFS= read -r path; do
  if [[ -d "$path" && ! -L "$path" ]]; then
    dpkg-query -S "$path" >/dev/null 2>&1 || fail "the purge left the directory $path"
  elif [[ -e "$path" || -L "$path" ]]; then
    fail "the purge left $path"
  fi
done <"$work/files"
echo "purged: nothing of it is left"
finish
