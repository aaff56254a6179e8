#!/usr/bin/env bash
# Builds the Debian package into build-package/ and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev file lintian
# The flags Debian builds its own packages with, with every hardening option; None adds no others.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# Configured every time, the flags given outright: CMake reads CXXFLAGS and LDFLAGS only into a
# new build folder.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DREVADIZ_WERROR=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="$CXXFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB)
lintian --info build-package/*.deb
ls build-package/*.deb
