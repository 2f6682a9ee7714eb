#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then the same tests
# under the sanitizers, and the fuzz harnesses over their seed corpora.
set -euo pipefail
# JOBS=N limits the parallel compiles and tests (default: every processor).
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${JOBS:-$(nproc)}")
bash scripts/sanitize.sh
bash scripts/fuzz.sh
