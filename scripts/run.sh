#!/usr/bin/env bash
# Builds the desktop program and the command-line tool, makes the bundled sample index and
# opens it in the desktop program. Without a display the sample's finished index is
# generated and its records are listed instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAV_TESTS=OFF >/dev/null
cmake --build build/release --target tavindex tavindex-cli
cli=build/release/src/cli/tavindex-cli
scripts/sample-index.sh "$cli" build/sample.tvx
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/src/app/tavindex "$PWD/build/sample.tvx"
fi
echo "No display found: listing the sample instead of opening it." >&2
"$cli" records build/sample.tvx --view sorted
"$cli" generate build/sample.tvx
