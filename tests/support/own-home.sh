#!/bin/sh
# Runs a test program with a HOME of its own, made empty for this run and removed after it, so
# that no two test programs (nor two runs of one) share settings, records or ~/.qttest.
#   own-home.sh PROGRAM [ARGUMENT...]
home=$(mktemp -d "${TMPDIR:-/tmp}/revadiz-test-home.XXXXXX") || exit 1
HOME=$home
export HOME
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
"$@"
status=$?
rm -rf "$home"
exit $status
