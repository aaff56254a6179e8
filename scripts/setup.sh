#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; only what is missing.
# Further packages that one command needs come as arguments: scripts/setup.sh xvfb
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2 fonts-comic-neue
          fonts-urw-base35 xdg-utils "$@")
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
