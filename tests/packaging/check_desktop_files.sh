#!/usr/bin/env bash
# The menu entry and the software centre's metainfo pass their validators without a remark.
#   check_desktop_files.sh DESKTOP_ENTRY [METAINFO]
set -euo pipefail
desktop=$1 metainfo=${2:-}

out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; exit 1; }
# desktop-file-validate exits 0 on hints and warnings; any line it prints is a finding.
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }

if [ -z "$metainfo" ]; then
    echo "desktop entry valid"
    exit 0
fi
appstreamcli validate --no-net --pedantic "$metainfo"
# The launchable names the desktop entry, so the software centre finds the menu entry.
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    { echo "the metainfo's launchable is not $(basename "$desktop")"; exit 1; }
echo "desktop entry and metainfo valid"
