#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into ./build-fuzz, then
#   scripts/fuzz.sh                    runs each harness over its seed corpus once (CI)
#   scripts/fuzz.sh HARNESS [SECONDS]  fuzzes one harness (names, archive, settings, oils)
#                                      for SECONDS (default 600); new inputs go to
#                                      build-fuzz/corpus/HARNESS, crashes to build-fuzz/crashes
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ $# -ge 1 ]; then
  harness="$1"
  seconds="${2:-600}"
  [ -x "build-fuzz/fuzz_$harness" ] || { echo "fuzz.sh: no harness $harness" >&2; exit 2; }
  mkdir -p "build-fuzz/corpus/$harness" build-fuzz/crashes
  exec "build-fuzz/fuzz_$harness" -max_total_time="$seconds" -artifact_prefix=build-fuzz/crashes/ \
    "build-fuzz/corpus/$harness" "fuzz/corpus/$harness"
fi

# Every seed on its own, so that each one that fails is named.
failed=0
total=0
for dir in fuzz/corpus/*/; do
  harness="$(basename "$dir")"
  for input in "$dir"*; do
    total=$((total + 1))
    if ! out="$("build-fuzz/fuzz_$harness" "$input" 2>&1)"; then
      failed=$((failed + 1))
      echo "FAILED fuzz_$harness $input"
      echo "$out" | grep -v '^INFO:' | head -n 40
    fi
  done
done
echo "fuzz: $((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
