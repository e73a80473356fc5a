#!/bin/bash
# Installs the build into a scratch prefix and checks that the desktop finds what it needs to
# open ".tvx" files with the program: both programs, the menu entry, the file type and the
# icon. The entry and the type are validated with the desktop's own tools where installed.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

expect() {
    [[ -e "$prefix/$1" ]] || { echo "not installed: $1" >&2; exit 1; }
}
expect bin/tavindex
expect bin/tavindex-cli
expect share/applications/tavindex.desktop
expect share/mime/packages/tavindex.xml
expect share/icons/hicolor/scalable/apps/tavindex.svg

grep -q '^MimeType=application/x-tavindex;$' "$prefix/share/applications/tavindex.desktop"
grep -q '<glob pattern="\*.tvx"/>' "$prefix/share/mime/packages/tavindex.xml"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/tavindex.desktop"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$prefix/share/mime/packages/tavindex.xml"
fi
echo "installed files complete"
