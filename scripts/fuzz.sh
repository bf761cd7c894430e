#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each one for the number of
# seconds given as $1 (default 10), starting from its committed seeds in fuzz/corpus/<name>,
# as many at once as there are processors.
# New inputs go to build-fuzz/corpus/<name>; a crashing input is saved in build-fuzz/findings
# and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFONTREL_FUZZ=ON -DFONTREL_GUI=OFF -DFONTREL_TESTS=OFF -DFONTREL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fontrel_fuzzers

# Runs one target from its seeds; fails with the end of its log when it finds something.
run_target() {
  local name=$1
  local log="$build/findings/$name.log"
  mkdir -p "$build/corpus/$name"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$name failed; the input is in $build/findings"
    return 1
  fi
  echo "fuzz_$name: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | cut -d' ' -f2) runs in ${seconds}s, no failure"
}
export -f run_target
export build seconds

# One target per processor at a time.
mkdir -p "$build/findings"
ls fuzz/corpus | xargs -P "$(nproc)" -n 1 bash -c 'run_target "$0"'
