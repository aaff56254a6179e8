#!/usr/bin/env bash
# Builds and prints the performance figures, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cmake --build build --target revadiz-bench
export QT_QPA_PLATFORM=offscreen
build/bench/revadiz-bench
