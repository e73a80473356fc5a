#!/usr/bin/env bash
# Drops the word-processor index fields of a few records (the RTF that dragging them out of
# the grid hands over) into LibreOffice Writer, headless, and checks that each arrives as an
# index mark of its main heading. Skipped when LibreOffice is not installed (Debian package
# libreoffice-writer-nogui).
set -u

cli=${1:?usage: libreoffice_index_fields.sh PATH-TO-tavindex-cli}
if ! command -v soffice >/dev/null; then
    echo "SKIP: soffice not found; install libreoffice-writer-nogui to run this test"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
index="$work/index.tvx"

"$cli" new "$index" --yes >/dev/null || exit 1
for record in "Apples|green|12" "Birds||see Fruit" "Zebra||/b17/b0" "Ωmega||3-5"; do
    IFS='|' read -r main sub1 page <<<"$record"
    "$cli" add "$index" --main "$main" --sub1 "$sub1" --page "$page" >/dev/null || exit 1
done
"$cli" index-fields "$index" --records 1-4 >"$work/drag.rtf" || exit 1
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to fodt \
    --outdir "$work/out" "$work/drag.rtf" >/dev/null 2>&1
marks=$(grep -o '<text:alphabetical-index-mark [^>]*text:key1="[^"]*"' "$work/out/drag.fodt" |
    sed -E 's/.*text:key1="([^"]*)"/\1/')
# Each mark's key starts with its record's main heading (LibreOffice keeps the subheadings
# in the same key).
mains=(Apples Birds Zebra Ωmega)
mapfile -t keys <<<"$marks"
failed=0
[[ ${#keys[@]} -eq ${#mains[@]} ]] || failed=1
for i in "${!mains[@]}"; do
    [[ "${keys[$i]:-}" == "${mains[$i]}"* ]] || failed=1
done
if [[ $failed -eq 0 ]]; then
    echo "ok - every dragged record is an index mark in Writer"
else
    echo "FAIL - the index marks Writer read:"$'\n'"$marks"
    exit 1
fi
