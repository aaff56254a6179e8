#!/usr/bin/env bash
# Fuzzes the BMP picture loader with libFuzzer for a while (default 600 s). Not part of CI.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp -n tests/fuzz/seeds/* "$corpus"/
build-fuzz/tests/fuzz/picture-loader-fuzz "$corpus" -max_total_time="${1:-600}" -rss_limit_mb=1024 \
    -timeout=10 -print_final_stats=1
