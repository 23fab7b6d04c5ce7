#!/usr/bin/env bash
# The replay corpus played by the WebAssembly programs under Node against the
# native programs: every output, file and exit status byte for byte the same.
#   corpus_test.sh NATIVE_BUILD WEB_BUILD OUT_DIR
set -euo pipefail
native=$1 web=$2 out=$3
corpus=$(cd "$(dirname "$0")/../corpus" && pwd)
ohjeet=$native/data/ohjeet.txt
node=${VARKON_NODE:-node}
# Every game the corpus plays, built for Node.
for game in $(ls "$corpus/scripts" | sed 's/-.*//' | sort -u); do
  [[ -f $web/games/$game/$game.js ]] || { echo "FAIL: $web/games/$game/$game.js is not built (make web)"; exit 1; }
done
"$corpus/run.sh" "$out/native" "$ohjeet" "$native/games/{game}/{game}" >/dev/null
"$corpus/run.sh" "$out/node" "$ohjeet" "$node" --no-experimental-fetch "$web/games/{game}/{game}.js" >/dev/null
if ! diff -u "$out/native/MANIFEST" "$out/node/MANIFEST"; then
  echo "FAIL: the WebAssembly replay differs from the native one (lines above); the runs are in $out" >&2
  exit 1
fi
echo "web corpus: $(wc -l <"$out/node/MANIFEST") files the same under Node as natively"
