#!/usr/bin/env bash
# Builds the bundled sample index, one record per line of the printed index of Wheatley's
# "How to Make an Index" (1902), through the command-line tool. OUT is made anew each time.
set -euo pipefail

cli=${1:?usage: sample-index.sh PATH-TO-tavindex-cli OUT.tvx}
out=${2:?usage: sample-index.sh PATH-TO-tavindex-cli OUT.tvx}
source_file="$(dirname "$0")/../tests/data/wheatley-how-to-make-an-index-1902.tsv"

"$cli" new "$out" --yes >/dev/null

# The source marks italics as _text_; the index stores them as codes. Tabs become the unit
# separator because read treats a run of tabs as one, which would lose the empty levels.
tail -n +2 "$source_file" \
    | sed -E 's|_([^_]+)_|/i1\1/i0|g' \
    | tr '\t' '\037' \
    | while IFS=$'\037' read -r main sub1 sub2 sub3 page; do
        "$cli" add "$out" --main "$main" --sub1 "$sub1" --sub2 "$sub2" --sub3 "$sub3" \
            --page "$page" >/dev/null
    done
