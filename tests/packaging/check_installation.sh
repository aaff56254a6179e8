#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file a desktop and a package
# need is there; then moves the whole installation elsewhere and checks that the programs still
# find their files.
#   check_installation.sh BUILD_DIR SOURCE_DIR APP_ID EDITOR_ID ICON_SIZE...
set -euo pipefail
build=$1 source=$2 id=$3 editor=$4
shift 4
sizes=("$@")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null

missing=0
# Fails the test at the end, after naming every missing file.
need() {
    [ -f "$prefix/$1" ] || { echo "missing: $1"; missing=1; }
}
# The width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

prefix=$work/first
for program in revadiz-ivuvode revadiz-sheet revadiz-notas revadiz-editor revadiz-croquis; do
    [ -x "$prefix/bin/$program" ] || { echo "missing or not executable: bin/$program"; missing=1; }
    need "share/man/man1/$program.1.gz"
    for language in ca gl eu en; do
        need "share/man/$language/man1/$program.1.gz"
    done
done
need "share/applications/$id.desktop"
need "share/applications/$editor.desktop"
need "share/applications/${id%.ivuvode}.croquis.desktop"
need "share/metainfo/$id.metainfo.xml"
need "share/metainfo/$editor.metainfo.xml"
need "share/metainfo/${id%.ivuvode}.croquis.metainfo.xml"
need "share/icons/hicolor/scalable/apps/$id.svg"
for size in "${sizes[@]}"; do
    icon=share/icons/hicolor/${size}x${size}/apps/$id.png
    need "$icon"
    if [ -f "$prefix/$icon" ] && [ "$(png_size "$prefix/$icon")" != "${size}x${size}" ]; then
        echo "$icon is $(png_size "$prefix/$icon") pixels"
        missing=1
    fi
done
for doc in LICENSE copyright changelog.gz; do
    need "share/doc/revadiz-ivuvode/$doc"
done
for doc in copyright changelog.gz; do
    need "share/doc/revadiz-ivuvode-data/$doc"
done
guide=share/doc/HTML/es/revadiz-ivuvode/index.html
need "$guide"
# The installed guide names the installed places, never those of the source tree, and links the
# catalogue where it is.
if [ -f "$prefix/$guide" ] && grep -q 'sheets/library\|sheets/meshgen' "$prefix/$guide"; then
    echo "$guide names places of the source tree"
    missing=1
fi
grep -q 'href="../../../../revadiz-ivuvode/hojas/catalogo.html"' "$prefix/$guide" ||
    { echo "$guide does not link the catalogue"; missing=1; }
need share/revadiz-ivuvode/capturas/alumno.png
need share/revadiz-ivuvode/capturas/editor.png
# Every model of the library gives a sheet and its two pictures; the catalogue lists them.
for model in "$source"/sheets/library/*.txt; do
    name=$(basename "$model" .txt)
    for picture in "$name.bmp" "${name}A.bmp" "${name}B.bmp"; do
        need "share/revadiz-ivuvode/hojas/$picture"
    done
    need "share/revadiz-ivuvode/modelos/$name.txt"
done
need "share/revadiz-ivuvode/hojas/catalogo.html"
need "share/revadiz-ivuvode/modelos/niveles.csv"
[ "$missing" -eq 0 ] || exit 1

mv "$work/first" "$work/moved"
prefix=$(cd "$work/moved" && pwd -P)
bash "$here/check_command_line.sh" "$prefix/bin" "$prefix/$guide" \
    "$prefix/share/revadiz-ivuvode/hojas"
echo "installation complete and relocatable"
