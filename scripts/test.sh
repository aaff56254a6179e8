#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test headless three
# times over, then once more in a clang build with the address and undefined-behaviour
# sanitizers. Both builds come from CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
scripts/build.sh
jobs=$(nproc)
ctest --preset gcc -j"$jobs" --repeat until-fail:3

# The second build uses clang, so that both compilers keep building the project. Line tables
# are all the sanitizers need for their stack traces, and much quicker to build than full debug
# information; a unity build (each library's sources compiled as one) reads the Qt headers once
# a library, so names private to one source file must not repeat within a folder.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j"$jobs"
