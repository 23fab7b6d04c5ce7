#!/usr/bin/env bash
# The replay corpus against its manifest: every output, file and exit status
# of every script must be byte for byte what tests/corpus/MANIFEST records.
# VARKON_UPDATE_GOLDEN=1 records the outputs of this build instead.
#
#   tests/corpus/check.sh OUT_DIR OHJEET_TXT COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
"$here/run.sh" "$@" >/dev/null
if [[ ${VARKON_UPDATE_GOLDEN:-} == 1 ]]; then
  cp "$out/MANIFEST" "$here/MANIFEST"
  echo "corpus: $here/MANIFEST rewritten"
  exit 0
fi
if ! diff -u "$here/MANIFEST" "$out/MANIFEST"; then
  echo "corpus: the outputs above differ from tests/corpus/MANIFEST; each run's files are in $out" >&2
  exit 1
fi
echo "corpus: $(wc -l <"$here/MANIFEST") files as recorded"
