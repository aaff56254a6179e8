#!/usr/bin/env bash
# Each man page formats without a warning from groff and has a NAME line that whatis can index.
#   check_man_pages.sh PAGE...
set -euo pipefail
for page in "$@"; do
    # man only prints the warnings; any output on stderr fails the page.
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
    lexgrog "$page"
done
