#!/usr/bin/env bash
# Builds the program and its tests under AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-asan and runs every test there; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# GCC leaves float-to-integer overflow out of "undefined": it is named on its own.
SAN="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The benchmarks time release code: nothing to learn from them here.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN" -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "${JOBS:-$(nproc)}"
# Leak checking stays on: the tests, Qt's offscreen platform included, free what they take
# (lsan.supp names the one count Qt itself loses when an error unwinds through it).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp"
cd build-asan
# Each test has its own time limit (tests/CMakeLists.txt); a sanitized run is a few times slower.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300
