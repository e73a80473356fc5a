#!/usr/bin/env bash
# The layer check over a small tree: a clean tree passes silently; includes against the layer
# order (between layers and between the window's folders), a sibling include that is not
# allowed, a link against the order and an include loop are each named with file and line,
# and the check fails.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

add() { mkdir -p "$(dirname "$tree/$1")"; printf '%s\n' "${@:2}" > "$tree/$1"; }

add src/text/Words.h '#pragma once'
add src/storage/Store.h '#pragma once' '#include "text/Words.h"'
add src/shell/Session.h '#pragma once' '#include "storage/Store.h"'
add src/commands/Delete.cpp '#include "shell/Session.h"' '#include <QString>'
add src/ui/grid/Grid.h '#pragma once' '#include "ui/grid/Part.h"'
add src/ui/grid/Part.h '#pragma once'
add src/ui/window/Main.h '#pragma once' '#include "ui/grid/Grid.h"'
add src/storage/CMakeLists.txt 'target_link_libraries(tav_storage PUBLIC tav_text SQLite::SQLite3)'

output=$(python3 "$check" "$tree") || { echo "a clean tree failed:"; echo "$output"; exit 1; }
[[ -z "$output" ]] || { echo "a clean tree printed: $output"; exit 1; }

add src/text/Words.cpp '#include "text/Words.h"' '' '#include "storage/Store.h"'
add src/exchange/Reader.cpp '#include "shell/Session.h"'
add src/ui/common/Surface.cpp '#include "ui/window/Main.h"'
add src/ui/grid/Part.cpp '#include "ui/grid/Part.h"' '#include "ui/grid/Grid.h"'
add src/storage/CMakeLists.txt 'add_library(tav_storage STATIC)' \
  'target_link_libraries(tav_storage PUBLIC tav_text tav_generation)'

expected='src/exchange/Reader.cpp:1: exchange may not include shell (shell/Session.h)
src/text/Words.cpp:3: text may not include storage (storage/Store.h)
src/ui/common/Surface.cpp:1: ui/common may not include ui/window (ui/window/Main.h)
include loop between storage/Store, text/Words:
  src/storage/Store.h:2: storage/Store includes text/Words
  src/text/Words.cpp:3: text/Words includes storage/Store
include loop between ui/grid/Grid, ui/grid/Part:
  src/ui/grid/Grid.h:2: ui/grid/Grid includes ui/grid/Part
  src/ui/grid/Part.cpp:2: ui/grid/Part includes ui/grid/Grid
src/storage/CMakeLists.txt:2: storage may not link tav_generation'
status=0
output=$(python3 "$check" "$tree") || status=$?
[[ $status -eq 1 ]] || { echo "faults gave exit status $status"; exit 1; }
diff <(echo "$expected") <(echo "$output")
