#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it runs apt-get itself; otherwise it
# prints the exact command and fails, so nothing is half-installed behind the user's back.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  libsqlite3-dev sqlite3 libicu-dev
  libhunspell-dev hunspell-en-us
  libshp-dev mdbtools-dev
  libgtest-dev libgmock-dev
)
if [[ "${1:-}" == "--tests" ]]; then
  # clang for the fuzz targets; clang-format and python3 for the style and layer checks;
  # LibreOffice Writer opens the generated RTF in a test; the desktop tools validate the
  # installed menu entry and file type.
  packages+=(clang clang-format python3 libclang-rt-dev libreoffice-writer-nogui
    desktop-file-utils libxml2-utils)
fi
# makeindex, the reference the generation benchmark measures itself against, and GNU time,
# which measures both programs' peak memory.
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(texlive-binaries time)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
