#!/usr/bin/env bash
# docs/odds.md must be what the odds program prints now (the games of tarno3
# taken from their counts file, after the first of them are played again).
#   sheet_test.sh ODDS DUEL_COUNTS SHEET
set -euo pipefail
odds=$1 counts=$2 sheet=$3
now=$(mktemp)
trap 'rm -f "$now"' EXIT
"$odds" --duel-counts "$counts" >"$now"
if ! diff -u "$sheet" "$now"; then
  echo "$sheet is not what tools/odds prints now: run make odds" >&2
  exit 1
fi
