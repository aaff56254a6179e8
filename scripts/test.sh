#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test headless three
# times over, then once more in a clang build with the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 --repeat until-fail:3

# The second build uses clang, so that both compilers keep building the project. Line tables
# are all the sanitizers need for their stack traces, and much quicker to build than full debug
# information; a unity build (each library's sources compiled as one) reads the Qt headers once
# a library, so names private to one source file must not repeat within a folder.
scripts/setup.sh clang libclang-rt-14-dev
sanitize="-fsanitize=address,undefined"
[ -f build-asan/build.ninja ] || CXX=clang++ cmake -S . -B build-asan -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" -DREVADIZ_WERROR=ON \
    -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_MODULE_LINKER_FLAGS="$sanitize"
cmake --build build-asan
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j2
