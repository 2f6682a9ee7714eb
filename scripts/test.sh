#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then the same tests
# under the sanitizers, and the fuzz harnesses over their seed corpora. Each
# stage runs even when one before it failed; any failure fails the whole run.
set -euo pipefail
# JOBS=N limits the parallel compiles and tests (default: every processor).
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
failed=()
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${JOBS:-$(nproc)}") || failed+=("tests")
bash scripts/sanitize.sh || failed+=("tests under the sanitizers")
bash scripts/fuzz.sh || failed+=("fuzz corpora")
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
