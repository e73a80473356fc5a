#!/usr/bin/env bash
# Builds the program and runs its main job on the bundled sample index.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAV_TESTS=OFF >/dev/null
cmake --build build/release --target tavindex-cli
scripts/sample-index.sh build/release/src/cli/tavindex-cli build/sample.tvx
build/release/src/cli/tavindex-cli records build/sample.tvx --view sorted
