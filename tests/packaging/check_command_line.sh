#!/usr/bin/env bash
# --help and --version of every program: Spanish text on standard output, exit code 0, and no
# display needed. The help names the teachers' guide and the library where they really are.
#   check_command_line.sh PROGRAM_FOLDER GUIDE LIBRARY
set -euo pipefail
bin=$1 guide=$2 library=$3

# Runs a program with no display at all and checks its output for a text.
expect() {
    local text=$1
    shift
    local out rc=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1) || rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "$* exited with $rc: $out"
        exit 1
    fi
    if ! grep -qF -- "$text" <<<"$out"; then
        echo "$* does not say \"$text\": $out"
        exit 1
    fi
}

for program in revadiz-ivuvode revadiz-sheet revadiz-notas revadiz-editor revadiz-croquis; do
    for option in --help -h; do
        expect "muestra esta ayuda y termina" "$bin/$program" "$option"
        expect "$guide" "$bin/$program" "$option"
    done
    for option in --version -v; do
        expect "$program (Revadiz Ivuvode) " "$bin/$program" "$option"
        expect "Licencia GPLv3+" "$bin/$program" "$option"
    done
done
# The first language of LANGUAGE that the programs speak: German has no catalogue, English has.
for program in revadiz-ivuvode revadiz-sheet revadiz-notas revadiz-editor revadiz-croquis; do
    expect "display this help and exit" env LANGUAGE=de:en "$bin/$program" --help
    expect "There is NO WARRANTY" env LANGUAGE=de:en "$bin/$program" --version
    expect "laguntza hau erakutsi eta irten" env LANGUAGE=eu "$bin/$program" --help
done
# A model's faults in the same language: the messages of the model reader are translated too.
model=$(mktemp)
trap 'rm -rf "$model" "$model.hojas"' EXIT
printf 'capa\nXQ\n' >"$model"
out=$(env LANGUAGE=de:en "$bin/revadiz-sheet" "$model" "$model.hojas" 2>&1) && rc=0 || rc=$?
[ "$rc" -eq 1 ] && grep -qF "line 2, column 2: «Q» is not a cell" <<<"$out" ||
    { echo "revadiz-sheet does not tell the fault in English ($rc): $out"; exit 1; }
expect "Hojas de ejercicios: $library" "$bin/revadiz-ivuvode" --help
expect "Uso: revadiz-ivuvode [OPCIÓN] [HOJA.bmp]" "$bin/revadiz-ivuvode" --help
expect "Uso: revadiz-editor" "$bin/revadiz-editor" --help
expect "Uso: revadiz-croquis" "$bin/revadiz-croquis" --help
# The school's settings are named where an administrator looks first.
for program in revadiz-ivuvode revadiz-editor; do
    expect "revadiz-ivuvode/escuela.conf" env XDG_CONFIG_DIRS=/etc/xdg "$bin/$program" --help
done
echo "--help and --version answered in Spanish, and in the first language of LANGUAGE spoken, without a display"
