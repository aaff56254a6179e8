#!/usr/bin/env bash
# Builds and prints the performance figures: headless, then under Xvfb for the start-up figures
# and the memory with the board shown, then the teachers' tool over a school year of mails, then
# a sheet from a large STL surface, then the model editor's preview.
# Start-up and memory are measured against the bare Qt window in ../shared/perf/qtbase-probe,
# built here too, so that the ratios come from one run on one machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xauth xdotool
scripts/build.sh
cmake --build build --target revadiz-bench revadiz-notas-bench revadiz-mesh-bench \
    revadiz-editor-bench revadiz-croquis-bench
probe=()
if [ -f ../shared/perf/qtbase-probe/CMakeLists.txt ]; then
    cmake -S ../shared/perf/qtbase-probe -B build/probe -G Ninja -DCMAKE_BUILD_TYPE=Release \
        >/dev/null
    cmake --build build/probe
    probe=(--probe build/probe/qtbase-probe)
fi
QT_QPA_PLATFORM=offscreen build/bench/revadiz-bench "${probe[@]}"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    build/bench/revadiz-bench "${probe[@]}" --startup-only
if ((${#probe[@]})); then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
        bench/board-memory.sh build/revadiz-ivuvode build/probe/qtbase-probe
fi
build/bench/revadiz-notas-bench
build/bench/revadiz-mesh-bench
QT_QPA_PLATFORM=offscreen build/bench/revadiz-editor-bench
QT_QPA_PLATFORM=offscreen build/bench/revadiz-croquis-bench
