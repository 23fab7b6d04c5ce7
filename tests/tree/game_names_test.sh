#!/usr/bin/env bash
# Where the games' names may stand in the tree: a game's identity is its
# folder games/<game>/ and its one word in the top CMakeLists.txt. So
#   - the shared layers (platform/, shell/, cards/, launcher/) name no game,
#   - and no other file lists the games (a line naming three or more of
#     them), apart from the instructions file, the README and the documents;
#     every other list is made from the build's list of games.
#   game_names_test.sh SOURCE_DIR GAME...
# Exit 0 pass, 1 fail.
set -uo pipefail
source_dir=${1:?usage: game_names_test.sh SOURCE_DIR GAME...}
shift
cd "$source_dir" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files --cached --others --exclude-standard)
else
  files=$(find . -type f -not -path './build*' -not -path './.git/*' | sed 's|^\./||')
fi
names=$(IFS='|'; echo "$*")
status=0

shared=$(printf '%s\n' "$files" | grep -E '^(platform|shell|cards|launcher)/' |
  xargs -r grep -lwE "$names" 2>/dev/null)
if [[ -n "$shared" ]]; then
  echo "FAIL: these files of the shared layers name a game:"; echo "$shared"
  grep -nwE "$names" $shared | head -20
  status=1
fi

lists=$(printf '%s\n' "$files" |
  grep -vE '^(games/|docs/|CMakeLists\.txt$|README\.md$|data/ohjeet\.txt$)' |
  xargs -r grep -nowE "$names" 2>/dev/null |
  awk -F: '{ key = $1 ":" $2; if (!seen[key, $3]++) count[key]++ } END { for (k in count) if (count[k] >= 3) print k }' |
  sort)
if [[ -n "$lists" ]]; then
  echo "FAIL: these lines list the games (take the list from the build instead):"
  while IFS=: read -r file line; do echo "$file:$line: $(sed -n "${line}p" "$file")"; done <<<"$lists"
  status=1
fi
[[ $status == 0 ]] && echo "PASS: the games are named in their folders and the one list"
exit $status
