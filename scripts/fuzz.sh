#!/usr/bin/env bash
# Fuzzes every reader of files that come from anyone with libFuzzer, each for a while (default
# 600 s each, one after another): the BMP picture loader, the STL and OBJ surface reader, the
# sheet maker's and the editor's model readers, and the class table's readers of mails, mbox
# files, results records and result.txt. Not part of CI.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
seconds=${1:-600}
shift || true
# Each target with the folder of its seeds in tests/fuzz/seeds.
declare -A seeds=([picture-loader-fuzz]=picture [mesh-file-fuzz]=mesh [solid-model-fuzz]=model
                  [model-text-fuzz]=model [notas-fuzz]=notas)
targets=("$@")
((${#targets[@]})) || targets=(picture-loader-fuzz mesh-file-fuzz solid-model-fuzz model-text-fuzz
                                notas-fuzz)
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    cp -n tests/fuzz/seeds/"${seeds[$target]}"/* "$corpus"/
    echo "== $target"
    QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/"$target" "$corpus" -max_total_time="$seconds" \
        -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/"$target"-
done
