#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test headless three
# times over, then once more in a clang build with the address and undefined-behaviour
# sanitizers. Both builds come from CMakePresets.json; the first build's tests run while the
# second build compiles, their report shown once they end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
scripts/build.sh
jobs=$(nproc)
report=build/ctest-report.txt
ctest --preset gcc -j"$jobs" --repeat until-fail:3 >"$report" 2>&1 &
tests=$!

# The second build uses clang, so that both compilers keep building the project. Line tables
# are all the sanitizers need for their stack traces, and much quicker to build than full debug
# information; a unity build (each library's sources compiled as one) reads the Qt headers once
# a library, so names private to one source file must not repeat within a folder.
built=0
{ cmake --preset asan >/dev/null && cmake --build --preset asan; } || built=$?
passed=0
wait "$tests" || passed=$?
cat "$report"
((passed == 0 && built == 0)) || exit 1
ctest --preset asan -j"$jobs"
