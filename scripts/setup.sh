#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (clang for the sanitizer
# build, ccache to keep what was compiled), and any further ones named on the command line; only
# what is missing.
#   scripts/setup.sh [PACKAGE...]
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2 fonts-comic-neue
          fonts-urw-base35 xdg-utils clang-format desktop-file-utils appstream man-db
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgmime-3.0-dev pkg-config
          dbus-daemon clang libclang-rt-14-dev ccache "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
