#!/bin/sh
# Builds the fuzz targets as libFuzzer programs with clang and runs each for
# SECONDS (default 60) on a working corpus that starts from its seeds.
#   tests/fuzz/run.sh [SECONDS [TARGET...]]   (targets: music script records
#                                              instructions text_reader)
# Needs the Debian packages clang-14 and libclang-rt-14-dev (the libFuzzer and
# sanitizer run-times). Inputs that fail are left in build-fuzz/findings/.
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-music script records instructions text_reader}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"

cxx=${CXX:-}
if [ -z "$cxx" ]; then
  if command -v clang++-14 >/dev/null 2>&1; then cxx=clang++-14; else cxx=clang++; fi
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DVARKON_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for name in $targets; do
  if ! cmake --build "$build" -j4 --target "fuzz_$name" >"$build/build_$name.log" 2>&1; then
    cat "$build/build_$name.log"
    exit 1
  fi
done

status=0
for name in $targets; do
  # The fuzzer adds what it finds to its working corpus, not to the seeds.
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$name" "$work" "$root/tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -max_len=10000 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" 2>"$build/fuzz_$name.log"; then
    echo "fuzz_$name FAILED: see $build/fuzz_$name.log and $findings/"
    status=1
  fi
  tail -n 12 "$build/fuzz_$name.log" | grep -E '^(stat::number_of_executed_units|stat::new_units_added|SUMMARY|==)' || true
done
exit $status
