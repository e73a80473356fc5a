#!/usr/bin/env bash
# Opens the generated RTF of every RTF preset in LibreOffice Writer (headless) and checks what
# a word processor makes of it: the paragraphs in order with their text, the paragraph styles
# of the index (Separator, Main, Sub1), and a bold locator. Skipped when LibreOffice is not
# installed (Debian package libreoffice-writer-nogui).
set -u

cli=${1:?usage: libreoffice_rtf.sh PATH-TO-tavindex-cli}
if ! command -v soffice >/dev/null; then
    echo "SKIP: soffice not found; install libreoffice-writer-nogui to run this test"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
index="$work/index.tvx"
failed=0

fail() {
    failed=$((failed + 1))
    echo "FAIL - $1"
}

"$cli" new "$index" --yes >/dev/null || exit 1
add() {
    "$cli" add "$index" --main "$1" --sub1 "$2" --page "$3" >/dev/null || fail "adding $1 / $3"
}
add "Apples" "green" "12"
add "Apples" "" "3-5"
add "Apples" "" "see also Fruit"
add "Fruit" "" "2"
add "Zebra" "" "/b17/b0"
add "Ωmega and Łódź" "" "9"
add 'Braces }{\ test' "" "4"

presets=("RTF" "RTF (No Headers)" "RTF (Spaces)" "RTF (Tabs)")
files=()
for i in "${!presets[@]}"; do
    "$cli" style "$index" apply-preset "${presets[$i]}" >/dev/null || fail "apply-preset ${presets[$i]}"
    "$cli" generate "$index" -o "$work/preset$i.rtf" >/dev/null || fail "generate ${presets[$i]}"
    files+=("$work/preset$i.rtf")
done

office() {
    soffice -env:UserInstallation="file://$work/profile" --headless --convert-to "$1" \
        --outdir "$work/out" "${files[@]}" >/dev/null 2>&1
}
office txt:Text || fail "LibreOffice converts the RTF to text"
office fodt || fail "LibreOffice converts the RTF to a document"

expected_text=$'A\nApples, 3–5. see also Fruit\ngreen, 12\nB\nBraces }{\\ test, 4\nF\nFruit, 2\nZ\nZebra, 7\nΩ\nΩmega and Łódź, 9'
expected_styles=$'Separator\nMain\nSub1\nSeparator\nMain\nSeparator\nMain\nSeparator\nMain\nSeparator\nMain'
for i in "${!presets[@]}"; do
    name="preset $i (${presets[$i]})"
    # Text: the non-empty lines without the indent that the Spaces and Tabs presets type
    # (spaces, six-per-em spaces, tabs).
    text=$(sed -E -e '1s/^\xEF\xBB\xBF//' -e 's/^([[:space:]]|\xE2\x80\x86)*//' "$work/out/preset$i.txt" |
        grep -v '^$')
    [[ "$text" == "$expected_text" ]] || fail "$name: the paragraphs read"$'\n'"$text"

    # Styles: each automatic paragraph style names the index style it derives from.
    document="$work/out/preset$i.fodt"
    declare -A parent=()
    while IFS=' ' read -r style base; do
        parent[$style]=$base
    done < <(grep -o 'style:name="P[0-9]*" style:family="paragraph" style:parent-style-name="[^"]*"' "$document" |
        sed -E 's/style:name="([^"]*)".*parent-style-name="([^"]*)"/\1 \2/')
    styles=$(grep -o '<text:p text:style-name="P[0-9]*">.' "$document" |
        sed -E 's/.*"(P[0-9]+)">.$/\1/' |
        while read -r p; do echo "${parent[$p]:-?}"; done |
        grep -v -x -e Header -e Footer)
    [[ "$styles" == "$expected_styles" ]] || fail "$name: the paragraph styles read"$'\n'"$styles"
    unset parent

    # The bold locator: its span's style sets a bold weight.
    span=$(grep -o '<text:span text:style-name="T[0-9]*">7</text:span>' "$document" | sed -E 's/.*"(T[0-9]+)".*/\1/')
    if [[ -z "$span" ]] || ! grep -A1 "style:name=\"$span\"" "$document" | grep -q 'fo:font-weight="bold"'; then
        fail "$name: the locator 7 is bold"
    fi
done

# The proofing report: one paragraph per record in the view's order, the record number and a
# tab before it, the fields joined by " : ".
"$cli" proof "$index" -o "$work/proof.rtf" --record-numbers >/dev/null || fail "proof writes the report"
files=("$work/proof.rtf")
office txt:Text || fail "LibreOffice converts the proofing report to text"
proof=$(sed -E -e '1s/^\xEF\xBB\xBF//' "$work/out/proof.txt" | grep -v '^$')
expected_proof=$'1\tApples : green : 12\n2\tApples : 3-5\n3\tApples : see also Fruit\n4\tFruit : 2\n5\tZebra : 7\n6\tΩmega and Łódź : 9\n7\tBraces }{\\ test : 4'
[[ "$proof" == "$expected_proof" ]] || fail "the proofing report reads"$'\n'"$proof"

if [[ $failed -eq 0 ]]; then
    echo "ok - every RTF preset and the proofing report open in LibreOffice with their paragraphs, styles and bold locator"
fi
exit $((failed > 0))
