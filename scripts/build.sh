#!/usr/bin/env bash
# Configures build/ from the gcc preset (CMakePresets.json) and builds everything there. The
# configure step runs every time, so that a changed preset or option reaches a folder configured
# before; it is quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset gcc >/dev/null
cmake --build --preset gcc
