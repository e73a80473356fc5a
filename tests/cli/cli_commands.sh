#!/usr/bin/env bash
# Drives tavindex-cli end to end: creates an index in a scratch folder, adds records, reads
# them back in every view, and checks that each failure exits non-zero with one line on
# standard error and leaves the files it was given alone.
set -u

cli=${1:?usage: cli_commands.sh PATH-TO-tavindex-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
index="$work/test.tvx"
passed=0
failed=0

# run ARGS...: runs the tool; its output lands in $work/out and $work/err, its status in $status.
run() {
    "$cli" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

pass() {
    passed=$((passed + 1))
    echo "ok - $1"
}

fail() {
    failed=$((failed + 1))
    echo "FAIL - $1: $2"
}

# expect_success NAME: exit 0 and nothing on standard error.
expect_success() {
    if [[ $status -eq 0 && ! -s "$work/err" ]]; then
        pass "$1"
    else
        fail "$1" "status $status, stderr: $(cat "$work/err")"
    fi
}

# expect_failure NAME: a non-zero exit and exactly one non-empty line on standard error.
expect_failure() {
    local lines
    lines=$(wc -l <"$work/err")
    if [[ $status -ne 0 && $lines -eq 1 && -n "$(head -c 1 "$work/err")" ]]; then
        pass "$1"
    else
        fail "$1" "status $status, $lines stderr line(s): $(cat "$work/err")"
    fi
}

# expect_resorted NAME: exit 0 with the one notice that the index is resorted on standard error.
expect_resorted() {
    if [[ $status -eq 0 && $(wc -l <"$work/err") -eq 1 ]] && grep -q 'resort your database' "$work/err"; then
        pass "$1"
    else
        fail "$1" "status $status, stderr: $(cat "$work/err")"
    fi
}

# expect_output NAME EXPECTED: standard output is EXPECTED byte for byte (printf format).
expect_output() {
    # shellcheck disable=SC2059 # the expected text is the format, so \t and \\ are written out
    printf "$2" >"$work/expected"
    if cmp -s "$work/expected" "$work/out"; then
        pass "$1"
    else
        fail "$1" "output differs:"$'\n'"$(diff "$work/expected" "$work/out")"
    fi
}

# expect_unchanged NAME FILE COPY: FILE still has the bytes of COPY.
expect_unchanged() {
    if cmp -s "$2" "$3"; then
        pass "$1"
    else
        fail "$1" "$2 was changed"
    fi
}

# --- help and usage errors
run --help
expect_success "help exits 0"
for command in "new FILE.tvx" "add FILE.tvx" "records FILE.tvx"; do
    if grep -q "tavindex-cli $command" "$work/out"; then
        pass "help lists $command"
    else
        fail "help lists $command" "not in: $(cat "$work/out")"
    fi
done
run
expect_failure "no command"
run frobnicate "$index"
expect_failure "unknown command"
run records "$index" --bogus
expect_failure "unknown option"
run add
expect_failure "missing file argument"

# --- a new index and its records
run new "$index"
expect_success "new creates an index"
expect_output "new prints nothing" ''
run style "$index" get General SP2
expect_output "a new index is marked as keyed by the current rules, as the program's are" 'True\n'
run records "$index"
expect_success "records of an empty index"
expect_output "an empty index lists only the header" 'Record\tMain\tSub1\tSub2\tSub3\tPage\n'

add_record() { # NAME EXPECTED-NUMBER ARGS...
    local name=$1 number=$2
    shift 2
    run add "$index" "$@"
    expect_success "add $name"
    expect_output "add $name prints record number $number" "$number\n"
}
add_record "a page range" 1 --main "Zebra crossings" --page "45-47"
add_record "formatting codes" 2 --main "/b1Smith" --sub1 "John" --page "12"
add_record "a cross-reference with a tab" 3 --main "apple" --page $'see Fruit\tsee also Pears'
add_record "a backslash and a line break" 4 --main "Mango" --sub1 'C:\files' --sub2 $'one\ntwo' --page "3"
add_record "with initials" 5 --main "Kiwi" --page "120" --initials ABC
add_record "a value with a leading dash" 6 --main "Orange" --sub1 "" --sub3 "-ology" --page "7"

header='Record\tMain\tSub1\tSub2\tSub3\tPage\n'
r1='1\tZebra crossings\t\t\t\t45-47\n'
r2='2\t/b1Smith/b0\tJohn\t\t\t12\n'
r3='3\tapple\t\t\t\tsee Fruit\\tsee also Pears\n'
r4='4\tMango\tC:\\\\files\tone\\ntwo\t\t3\n'
r5='5\tKiwi\t\t\t\t120\n'
r6='6\tOrange\t\t\t-ology\t7\n'

run records "$index"
expect_success "records as entered"
expect_output "as entered: record order" "$header$r1$r2$r3$r4$r5$r6"
run records "$index" --view entered
expect_output "--view entered is the default order" "$header$r1$r2$r3$r4$r5$r6"
run records "$index" --view sorted
expect_success "records sorted"
expect_output "sorted: by heading, ignoring case and codes" "$header$r3$r5$r4$r6$r2$r1"
run records "$index" --view page
expect_success "records in page order"
expect_output "page order: cross-references first, then pages as numbers" \
    "$header$r3$r4$r6$r2$r1$r5"

run records "$index" --view sorted --keys
expect_success "records with keys"
if [[ "$(head -n 1 "$work/out")" == $'Record\tMain\tSub1\tSub2\tSub3\tPage\tSort Key\tPage Key' ]]; then
    pass "keys header"
else
    fail "keys header" "$(head -n 1 "$work/out")"
fi
if awk -F'\t' 'NF != 8 { bad = 1 } END { exit bad || NR != 7 }' "$work/out"; then
    pass "keys: eight fields on every line"
else
    fail "keys: eight fields on every line" "$(cat "$work/out")"
fi
run records "$index" --view bogus
expect_failure "unknown view"
# A tab inside a heading would silently move the rest of the text to the next level.
run add "$index" --main $'one\ttwo'
expect_failure "a tab in a heading is refused"
run records "$index"
expect_output "a refused record is not added" "$header$r1$r2$r3$r4$r5$r6"

# --- an existing index is replaced only when confirmed
run new "$index"
expect_failure "new refuses to replace an index"
run records "$index"
expect_output "the refused index keeps its records" "$header$r1$r2$r3$r4$r5$r6"
run new "$index" --yes
expect_success "new --yes replaces an index"
run records "$index"
expect_output "the replaced index is empty" "$header"

# --- files that are missing or are not an index
missing="$work/missing.tvx"
for command in records add; do
    run "$command" "$missing"
    expect_failure "$command on a missing file"
    if [[ ! -e "$missing" ]]; then
        pass "$command leaves no missing file behind"
    else
        fail "$command leaves no missing file behind" "$missing was created"
    fi
done

notes="$work/notes.txt"
printf 'Shopping list\nnot an index\n' >"$notes"
cp "$notes" "$work/notes.orig"
for command in records add; do
    run "$command" "$notes"
    expect_failure "$command on a text file"
    expect_unchanged "$command leaves the text file unchanged" "$notes" "$work/notes.orig"
done
run new "$notes"
expect_failure "new refuses to replace a text file"
expect_unchanged "new leaves the text file unchanged" "$notes" "$work/notes.orig"

# --- the index style, resorting and the list tables
styled="$work/styled.tvx"
run new "$styled"
for main in "Smith, John" "Smith (John)" "Smith John" "Smithson"; do
    run add "$styled" --main "$main" --page 1
done
keys() { "$cli" records "$styled" --view sorted --keys | cut -f2,7 | tail -n +2; }
run style "$styled" get Sorting "Sort Method"
expect_output "style get reads the default sort method" '4\n'
"$cli" records "$styled" --view sorted --keys | cut -f2,7 >"$work/out"
expect_output "sorted view under the default method" \
    'Main\tSort Key\nSmith (John)\tsmith 1john    \nSmith, John\tsmith 2 john    \nSmith John\tsmith 3john    \nSmithson\tsmithson    \n'
run style "$styled" set sorting "sort method" 0
if [[ $status -eq 0 ]]; then pass "style set of a sorting key"; else fail "style set of a sorting key" "status $status"; fi
keys >"$work/out"
expect_output "a sorting change resorts the index" \
    'Smith (John)\tsmith (john)    \nSmith John\tsmith john    \nSmith, John\tsmith, john    \nSmithson\tsmithson    \n'
run style "$styled" set Sorting "Sort Method" abc
run style "$styled" get Sorting "Sort Method"
expect_output "an unreadable value is stored as its default" '4\n'
run style "$styled" set Sorting "No Such Key" 1
expect_failure "style set refuses an unknown key"
run style "$styled" get Sorting
expect_failure "style get without a key"
run style "$styled" dump
if [[ $status -eq 0 ]] && grep -q '^\[Sorting\]' "$work/out" && grep -q '^Sort Method=4' "$work/out"; then
    pass "style dump prints the configuration text"
else
    fail "style dump prints the configuration text" "status $status"
fi
run resort "$styled" --method 3
expect_output "resort reports its count" '4 records resorted\n'
run style "$styled" get Sorting "Full Stop Chars"
expect_output "a method chosen by resort stores its lists" ' (_,\n'
run resort "$styled" --method 9
expect_failure "resort refuses an unknown method"

languaged="$work/languaged.tvx"
run new "$languaged"
for main in "Öland" "Zorn" "Åre" "Abisko"; do
    run add "$languaged" --main "$main" --page 1
done
run style "$languaged" set Sorting Language sv-SE
if [[ $status -eq 0 ]]; then pass "style set of the sorting language"; else fail "style set of the sorting language" "status $status"; fi
"$cli" records "$languaged" --view sorted | cut -f2 | tail -n +2 >"$work/out"
expect_output "a language change resorts the index by its alphabet" 'Abisko\nZorn\nÅre\nÖland\n'
run style "$languaged" get Sorting Language
expect_output "the language is stored in its canonical form" 'sv_SE\n'
run style "$languaged" set Sorting Language xx-nowhere
expect_failure "an unknown language is refused"
run style "$languaged" get Sorting Language
expect_output "a refused language leaves the setting as it was" 'sv_SE\n'
run languages
if [[ $status -eq 0 ]] && grep -q $'^sv\tSwedish$' "$work/out" && grep -q $'^ja\tJapanese$' "$work/out"; then
    pass "languages lists the locales with their names"
else
    fail "languages lists the locales with their names" "status $status"
fi

run translations "$styled" add Smithson Aardvark
keys | head -1 >"$work/out"
expect_output "a translation resorts the index" 'Smithson\taardvark    \n'
run translations "$styled" list
expect_output "translations list" 'Text\tTranslation\nSmithson\tAardvark\n'
run translations "$styled" export "$work/t.trn"
if [[ -s "$work/t.trn" ]]; then pass "translations export writes a file"; else fail "translations export writes a file" "no file"; fi
run acronyms "$styled" export "$work/empty.acr"
if [[ $status -eq 0 && ! -e "$work/empty.acr" ]]; then pass "an empty table exports nothing"; else fail "an empty table exports nothing" "status $status"; fi
printf 'nato\tNorth Atlantic Treaty Organization\r\nun\tUnited Nations\r\n' >"$work/in.acr"
run acronyms "$styled" import "$work/in.acr"
run acronyms "$styled" list
expect_output "acronyms import then list" \
    'Acronym\tExpansion\nnato\tNorth Atlantic Treaty Organization\nun\tUnited Nations\n'
run acronyms "$styled" frobnicate
expect_failure "an unknown list action"

# --- built-in index styles, saved user styles and output presets
run style "$styled" apply-style "run-on SECOND subheading" --variant 3
expect_resorted "apply-style with a variant resorts for the new subheading levels"
for check in "Index Style:2" "Index Style Variant:3" "Subheading Levels:2" "Sub2PrefixCond1:16" \
    "Sub2Prefix2:: " "Sub1Prefix1:\\\\nl"; do
    run style "$styled" get Style "${check%%:*}"
    expect_output "apply-style stores ${check%%:*}" "${check#*:}\n"
done
run style "$styled" get xRefs "See Also Placement2"
expect_output "variant 3 puts subheading cross-references at the bottom" '3\n'
run style "$styled" get xRefs "See Prefix"
expect_output "variant 3 uses the '. see' wording" '. \n'
run style "$styled" apply-style Indented --variant 5
expect_failure "apply-style refuses a variant the style does not offer"
run style "$styled" apply-style "Run-on lowest"
expect_failure "apply-style refuses an unknown style"
run style "$styled" apply-style Journal
expect_failure "a saved user style needs the settings file"
run style "$styled" apply-style Journal --settings "$work/missing.ini"
expect_failure "apply-style refuses a missing settings file"
if [[ ! -e "$work/missing.ini" ]]; then pass "no settings file is created"; else fail "no settings file is created" "it was"; fi
printf '[UserFormatInfo]\r\nCount=2\r\n\r\n[UserFormat1]\r\nName=<deleted>\r\n\r\n[UserFormat2]\r\nName=Journal\r\nSubheading Levels=3\r\nSub1Suffix1=.\r\nSub1SuffixCond1=1\r\n' >"$work/settings.ini"
run style "$styled" apply-style journal --settings "$work/settings.ini"
expect_resorted "apply-style with a saved user style"
run style "$styled" get Style "Index Style"
expect_output "a saved user style is the first entry after the built-in ones" '6\n'
run style "$styled" get Style "Sub1Suffix1"
expect_output "a saved user style brings its table" '.\n'
run style "$styled" apply-style "Run-on lowest subheading"
expect_success "a style that keeps the subheading levels does not resort"
run style "$styled" get Style "Sub1Suffix1"
expect_output "a built-in style clears the suffixes" '\n'

run style "$styled" apply-preset html
expect_success "apply-preset by name in any case"
run style "$styled" get "User Defined Codes" Sub2On
expect_output "the HTML preset indents Sub2 with six spaces" '&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\n'
run style "$styled" get "User Defined Codes" UserFileName
expect_output "the HTML preset writes .HTM files" 'HTM\n'
run style "$styled" apply-preset "<Custom>"
run style "$styled" set "User Defined Codes" MainOn '<main>'
run style "$styled" apply-preset Chicago
run style "$styled" get "User Defined Codes" MainOn
expect_output "the Chicago preset replaces the codes" '<x1>\n'
run style "$styled" apply-preset "<custom>"
run style "$styled" get "User Defined Codes" MainOn
expect_output "the custom codes come back after another preset" '<main>\n'
cp "$styled" "$work/styled.orig"
run style "$styled" apply-preset XML
expect_failure "apply-preset refuses an unknown preset"
run style "$styled" apply-preset HTML --variant 1
expect_failure "apply-preset takes no variant"
expect_unchanged "a refused preset leaves the index alone" "$styled" "$work/styled.orig"

# --- import, export and templates
exchanged="$work/exchanged.tvx"
printf '"Main","Sub1","Page"\r\n"cats","diet","12"\r\n"dogs","","xi"\r\n' >"$work/in.txt"
run import "$exchanged" "$work/in.txt" --header
expect_output "import creates the index and reports its count" 'Imported 2 records\n'
run style "$exchanged" get General SP2
expect_output "an index made by import is marked as keyed by the current rules" 'True\n'
printf 'cats\tdiet\t12, 15\r\nbirds\tsee felines; dogs\r\n' >"$work/in.dat"
run import "$exchanged" "$work/in.dat"
expect_output "a CINDEX backup splits its locators" 'Imported 4 records\n'
printf 'a;b;c;d;3;12\n' >"$work/volumes.txt"
run import "$exchanged" "$work/volumes.txt" --delimiter ';' --no-quotes --map main=1,volume=5,page=6
expect_output "import maps fields by number" 'Imported 1 records\n'
run records "$exchanged"
expect_output "imported records as entered" \
    'Record\tMain\tSub1\tSub2\tSub3\tPage\n1\tcats\tdiet\t\t\t12\n2\tdogs\t\t\t\txi\n3\tcats\tdiet\t\t\t15\n4\tcats\tdiet\t\t\t12\n5\tbirds\t\t\t\tsee dogs\n6\tbirds\t\t\t\tsee felines\n7\ta\t\t\t\t3:12\n'
cp "$exchanged" "$work/exchanged.orig"
: >"$work/empty.txt"
run import "$exchanged" "$work/empty.txt"
expect_failure "an empty file is refused"
run import "$exchanged" "$work/in.txt" --map main=1,chapter=2
expect_failure "an unknown mapping target is refused"
run import "$exchanged" "$work/in.doc"
expect_failure "a missing source is refused"
expect_unchanged "refused imports leave the index alone" "$exchanged" "$work/exchanged.orig"
printf 'Main,Page\r\n"Smith, John","He said ""hi"""\r\n' >"$work/sheet.csv"
printf 'Main\tPage\nApples\t3\n' >"$work/sheet.tsv"
run import "$work/sheets.tvx" "$work/sheet.csv" --header
run import "$work/sheets.tvx" "$work/sheet.tsv" --header
run records "$work/sheets.tvx"
expect_output "CSV and tab-separated files read as spreadsheets write them" \
    'Record\tMain\tSub1\tSub2\tSub3\tPage\n1\tSmith, John\t\t\t\tHe said "hi"\n2\tApples\t\t\t\t3\n'
printf '"a,1\nb,2\n' >"$work/unbalanced.csv"
run import "$work/never.tvx" "$work/unbalanced.csv"
expect_failure "an unclosed quote is refused"
if [[ "$(cat "$work/err")" == *"Line 1: the quoted field"* && ! -e "$work/never.tvx" ]]; then
    pass "a failed import into a new index names the line and leaves no index behind"
else
    fail "a failed import into a new index names the line and leaves no index behind" "$(cat "$work/err")"
fi

run export "$exchanged" "$work/out.mbk" --type macrex --view sorted
expect_output "export reports its count" 'Exported 7 records\n'
if [[ "$(head -1 "$work/out.mbk")" == $'a,3:12\r' ]]; then
    pass "export follows the view"
else
    fail "export follows the view" "$(head -1 "$work/out.mbk")"
fi
run import "$work/again.tvx" "$work/out.mbk"
run records "$work/again.tvx" --view sorted
sorted_again=$(cut -f2- "$work/out")
run records "$exchanged" --view sorted
if [[ "$sorted_again" == "$(cut -f2- "$work/out")" ]]; then
    pass "a MACREX export imports back record for record"
else
    fail "a MACREX export imports back record for record" "$sorted_again"
fi
run export "$exchanged" "$work/out.txt" --type csv
expect_failure "export refuses an unknown type"

run translations "$exchanged" add Dr. Doctor
run template export "$exchanged" "$work/style.tpl"
expect_output "template export" "Exported the index style and lists to $work/style.tpl\n"
run template import "$work/again.tvx" "$work/style.tpl" --yes
run translations "$work/again.tvx" list
expect_output "template import brings the translations" 'Text\tTranslation\nDr.\tDoctor\n'
run template import "$work/again.tvx" "$work/in.txt"
expect_failure "template import refuses a file that is no database"
run template copy "$exchanged" "$work/style.tpl"
expect_failure "template refuses an unknown action"
# --- generating the finished index
generated="$work/book.tvx"
run new "$generated"
"$cli" add "$generated" --main "B&B <inn>" --sub1 rooms --page 12-15 >/dev/null
"$cli" add "$generated" --main apple --page 3 >/dev/null
"$cli" add "$generated" --main apple --page 4 >/dev/null
"$cli" add "$generated" --main cider --page "see apple" >/dev/null
run generate "$generated"
expect_output "generate prints the path named after the index" "$work/book.RTF\n"
if head -c 10 "$work/book.RTF" | grep -q '^{\\rtf1'; then
    pass "generate writes RTF by default"
else
    fail "generate writes RTF by default" "$(head -c 40 "$work/book.RTF")"
fi
run style "$generated" get Style "Index Has Changed"
expect_output "a generated index is no longer marked as changed" 'False\n'
"$cli" style "$generated" set "User Defined Codes" PresetCode 6 >/dev/null
"$cli" style "$generated" set "User Defined Codes" NewLine 1 >/dev/null
"$cli" style "$generated" set Style "Include Separators" False >/dev/null
"$cli" style "$generated" set Style "Space Before Separator" False >/dev/null
run generate "$generated" -o "$work/book.txt"
expect_output "generate -o prints the path it was given" "$work/book.txt\n"
cp "$work/book.txt" "$work/out"
expect_output "generate writes the text preset" 'apple, 3, 4\nB&B <inn>\nrooms, 12-15\ncider. see apple'
run generate "$generated" -o "$work/no/such/folder/book.txt"
expect_failure "generate into a missing folder fails"
if grep -q "The following error occured during index generation" "$work/err"; then
    pass "a failed generation says why"
else
    fail "a failed generation says why" "$(cat "$work/err")"
fi
run generate "$work/missing.tvx"
expect_failure "generate refuses a missing index"
# --- whole-file commands: backup, restore, merge, compact, repair, snapshot, revert, save as,
# rename, delete. The user's folders and settings file are scratch folders here.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
book="$work/shelf.tvx"
run new "$book"
for main in apple pear quince; do run add "$book" --main "$main" --page 1; done
records_of() { "$cli" records "$1" | tail -n +2 | cut -f2-; }
expect_records() { # NAME FILE EXPECTED-MAINS (one line, space-separated)
    local got
    got=$(records_of "$2" | cut -f1 | tr '\n' ' ')
    if [[ "$got" == "$3 " ]]; then pass "$1"; else fail "$1" "records: $got"; fi
}
expect_summary() { # NAME EXPECTED-START
    if [[ $status -eq 0 && ! -s "$work/err" && $(wc -l <"$work/out") -eq 1 && "$(cat "$work/out")" == "$2"* ]]; then
        pass "$1"
    else
        fail "$1" "status $status, out: $(cat "$work/out"), err: $(cat "$work/err")"
    fi
}

run backup "$book" "$work/backup.tvx"
expect_summary "backup" "backed up "
expect_records "the backup holds the records" "$work/backup.tvx" "apple pear quince"
cp "$work/backup.tvx" "$work/backup.orig"
run backup "$book" "$work/backup.tvx"
expect_failure "backup refuses to replace a backup without --yes"
expect_unchanged "the refused backup is left alone" "$work/backup.tvx" "$work/backup.orig"
run backup "$book" "$book"
expect_failure "backup onto its source"
run backup "$book" "$work/backup.txt"
expect_failure "backup to a file of another extension"

run add "$book" --main kiwi --page 2
run restore "$work/backup.tvx" "$book" --yes
expect_summary "restore" "restored "
expect_records "the restored index is the backup" "$book" "apple pear quince"

run merge "$book" "$work/backup.tvx"
expect_summary "merge reports its count" "merged 3 records"
expect_records "merged records follow" "$book" "apple pear quince apple pear quince"
run merge "$book" "$book"
expect_failure "merge into itself"

# --- the undo history: add, import and merge are each one step, walked back and forth
run undo "$book"
expect_summary "undo names the step it takes" "Undo Merge 3 records"
expect_records "undo takes the merge back" "$book" "apple pear quince"
run redo "$book"
expect_summary "redo names the step it takes" "Redo Merge 3 records"
expect_records "redo gives the merge again" "$book" "apple pear quince apple pear quince"
undoable="$work/undoable.tvx"
run new "$undoable"
records_before=$(records_of "$undoable")
run undo "$undoable"
expect_failure "undo with nothing to undo"
grep -q "There is nothing to undo." "$work/err" &&
    pass "nothing to undo says so" || fail "nothing to undo says so" "$(cat "$work/err")"
[[ "$(records_of "$undoable")" == "$records_before" ]] &&
    pass "nothing to undo changes nothing" || fail "nothing to undo changes nothing" "$(records_of "$undoable")"
run add "$undoable" --main one --page 1
run add "$undoable" --main two --page 2
printf '"three","","","","3"\n"four","","","","4"\n' >"$work/undoable.txt"
run import "$undoable" "$work/undoable.txt"
run history "$undoable"
history_of() { cut -f1,3,4,5 "$work/out" | tr '\t\n' ', '; }
[[ $status -eq 0 && "$(history_of)" == "Step,Description,Records,State 1,Add record,1,done 2,Add record,1,done 3,Import 2 records,2,current " ]] &&
    pass "history lists each step with the current one marked" || fail "history lists each step" "$(cat "$work/out" "$work/err")"
run undo "$undoable" --steps 2
expect_output "undo --steps names each step" 'Undo Import 2 records\t2\nUndo Add record\t1\n'
expect_records "two steps undone" "$undoable" "one"
run history "$undoable"
[[ "$(history_of)" == "Step,Description,Records,State 1,Add record,1,current 2,Add record,1,undone 3,Import 2 records,2,undone " ]] &&
    pass "history marks the position after undo" || fail "history marks the position after undo" "$(cat "$work/out")"
run redo "$undoable" --steps 5
expect_output "redo goes as far as there are steps" 'Redo Add record\t1\nRedo Import 2 records\t2\n'
expect_records "redone to the end" "$undoable" "one two three four"
run undo "$undoable" --steps 0
expect_failure "a step count below one is refused"

run snapshot "$book"
expect_summary "snapshot" "snapshot of 6 records"
run add "$book" --main extra --page 9
run revert "$book"
expect_failure "revert needs --yes"
expect_records "a refused revert changes nothing" "$book" "apple pear quince apple pear quince extra"
run revert "$book" --yes
expect_summary "revert" "6 records restored"
expect_records "revert brings back the snapshot" "$book" "apple pear quince apple pear quince"
run undo "$book"
expect_records "a revert is undone as one step" "$book" "apple pear quince apple pear quince extra"
run redo "$book"
expect_records "and redone" "$book" "apple pear quince apple pear quince"

run compact "$book"
expect_summary "compact" "compacted "
expect_records "compacting keeps the records" "$book" "apple pear quince apple pear quince"
run repair "$book"
expect_summary "repair of an intact index" "repaired "
expect_records "repairing keeps the records" "$book" "apple pear quince apple pear quince"
printf 'not an index at all, but long enough to look like one for a moment or two' >"$work/junk.tvx"
cp "$work/junk.tvx" "$work/junk.orig"
run repair "$work/junk.tvx"
expect_failure "repair of a file that is no index"
expect_unchanged "a failed repair leaves the file" "$work/junk.tvx" "$work/junk.orig"

run saveas "$book" "$work/copy.tvx"
expect_summary "saveas" "saved "
expect_records "the saved copy" "$work/copy.tvx" "apple pear quince apple pear quince"
run saveas "$book" "$work/part.tvx" --grouped sideways
expect_failure "saveas refuses an unknown group"

printf 'generated' >"$work/copy.TXT"
run rename "$work/copy.tvx" "$work/moved.tvx"
expect_summary "rename" "renamed "
if [[ -f "$work/moved.tvx" && -f "$work/moved.TXT" && ! -e "$work/copy.tvx" ]]; then
    pass "rename takes the TXT file along"
else
    fail "rename takes the TXT file along" "$(ls "$work")"
fi
run rename "$work/moved.tvx" "$book"
expect_failure "rename onto an existing index"

run delete "$work/moved.tvx"
expect_failure "delete needs --yes"
run delete "$work/moved.tvx" --yes
expect_summary "delete" "deleted "
if [[ ! -e "$work/moved.tvx" && ! -e "$work/moved.TXT" ]]; then
    pass "delete removes the files beside"
else
    fail "delete removes the files beside" "$(ls "$work")"
fi
if ! grep -q $'OpenIndexes=[^\r]' "$XDG_DATA_HOME/TAV Index/TAV Index Pro.ini"; then
    pass "no index is left listed as open"
else
    fail "no index is left listed as open" "$(cat "$XDG_DATA_HOME/TAV Index/TAV Index Pro.ini")"
fi

# --- a new index takes the default template of the templates folder
templated="$work/templated.tvx"
run new "$templated"
run style "$templated" set Locators "Page Reference Leader" ": "
mkdir -p "$HOME/Documents/TAV Index/Templates"
run template export "$templated" "$HOME/Documents/TAV Index/Templates/default.tpl"
expect_success "export of the default template"
run new "$work/fresh.tvx"
expect_success "new with a default template"
run style "$work/fresh.tvx" get Locators "Page Reference Leader"
expect_output "a new index takes the default template's style" ': \n'
rm "$HOME/Documents/TAV Index/Templates/default.tpl"
# --- views: order, groups and the filter, kept with the index as the program keeps them
views="$work/views.tvx"
run new "$views"
add_view_record() { "$cli" add "$views" "$@" >/dev/null; }
add_view_record --main "O'Brien" --sub1 "100% wool" --page 12          # 1
add_view_record --main "smith" --sub1 "a_b" --page "see Jones"          # 2
add_view_record --main "Smith" --sub1 'C:\files' --page 2:14            # 3
add_view_record --main "Élan" --sub1 "[x] * marks" --page 3~12          # 4
add_view_record --main "Brown" --sub1 "ab" --page 12-15 --initials ABC  # 5
# expect_view NAME EXPECTED-RECORD-NUMBERS ARGS...: the view lists exactly those records, in order.
expect_view() {
    local name=$1 expected=$2 got
    shift 2
    run view "$views" "$@"
    got=$(tail -n +2 "$work/out" | cut -f1 | tr '\n' ' ')
    if [[ $status -eq 0 && ! -s "$work/err" && "$got" == "$expected " ]]; then
        pass "$name"
    else
        fail "$name" "status $status, records: $got, stderr: $(cat "$work/err")"
    fi
}
expect_view "view lists the index as entered" "1 2 3 4 5"
expect_view "a quote is found as it is" "1" --group-text "'"
expect_view "a percent sign is no wildcard" "1" --group-text "%"
expect_view "an underscore is no wildcard" "2" --group-text "_"
expect_view "a backslash is found as it is" "3" --group-text '\'
expect_view "brackets and a star are found as they are" "4" --group-text "[x] *"
expect_view "a level prefix and any case" "4" --group-text "éLAN" --level main
expect_view "the s: prefix searches Sub1 only" "1" --group-text "s:WOOL"
run view "$views" --group-text "s:smith"
expect_failure "a Main heading is no Sub1"
expect_view "Main heading, letter case ignored" "2 3" --group-main SMITH
expect_view "marked records" "2 5" --group-records 5,2
expect_view "a page range" "1 4 5" --group-locator 12
expect_view "a page range in a chapter" "4" --group-locator 10 --to 13 --chapter 3
expect_view "a volume and every cross-reference" "2 3" --group-volume 2
expect_view "sorted" "5 4 1 2 3" --mode sorted
expect_view "the order is kept with the index" "5 4 1 2 3"
expect_view "a filter hides the records of a creator" "4 1 2 3" --filter shown --creator abc
expect_view "the filter is kept with the index" "4 1 2 3"
expect_view "a group within the filter" "4 1" --group-locator 12
expect_view "a cleared filter" "1 2 3 4 5" --filter clear --mode entered
run view "$views" --group-text nothing-like-it
expect_failure "an empty group is refused"
grep -q "The requested group contains no records and will not be displayed." "$work/err" &&
    pass "the empty group says so" || fail "the empty group says so" "$(cat "$work/err")"
run view "$views" --group-locator 99
expect_failure "a range no locator lies in"
run view "$views" --group-volume ""
expect_failure "a volume group needs a volume or chapter"
run view "$views" --filter hidden
expect_failure "a filter that shows nothing is refused"
grep -q 'change the status of unfiltered records to "Shown"' "$work/err" &&
    pass "the refused filter says why" || fail "the refused filter says why" "$(cat "$work/err")"
run view "$views" --filter shown --created --created-from 1/1/2024
expect_failure "a date filter needs both dates"
run view "$views" --filter shown --created --created-from 1/1/2024 --created-to 2024-13-01
expect_failure "a date that does not parse"
grep -q "invalid date for 'Date Created To'" "$work/err" &&
    pass "the bad date is named" || fail "the bad date is named" "$(cat "$work/err")"
run view "$views" --filter hidden --marked
expect_failure "a filter that empties the view is reset"
expect_view "the reset filter shows every record" "1 2 3 4 5"
run view "$views" --group-text a --group-main b
expect_failure "one group at a time"
run view "$views" --mode grouped
expect_failure "an unknown order"

# --- record editing commands on a list of records, each one undo step
edits="$work/edits.tvx"
run new "$edits"
run add "$edits" --main "Washington" --sub1 "population of" --page "12"
run add "$edits" --main "cats" --sub1 "diseases of" --sub2 "fleas" --page "15-17"
run add "$edits" --main "A" --sub2 "C" --sub3 "D" --page "3"
run style "$edits" set "SmartSwap" "List" "of"
edit_headings() { # the records' number, headings and page, one line each, "|" between fields
    run records "$edits"
    tail -n +2 "$work/out" | tr '\t' '|'
}
edits_before=$(edit_headings)
run edit "$edits" swap --records 1
expect_success "edit swap"
expect_output "edit prints what it did and the records" 'Swap 1 record: changed 1\n'
[[ "$(edit_headings | head -1)" == "1|population|of Washington|||12" ]] &&
    pass "swap keeps a SmartSwap word before the heading" || fail "swap" "$(edit_headings)"
run edit "$edits" duplicate-swap-combine --records 2 --field sub1
expect_output "duplicate, swap and combine adds a record" 'Duplicate, Swap and Combine 1 record: added 4\n'
[[ "$(edit_headings | tail -1)" == "4|diseases of cats|fleas|||15-17" ]] &&
    pass "the copy combines the swapped heading" || fail "duplicate-swap-combine" "$(edit_headings)"
run edit "$edits" shift-left-to-main --records 3 --field sub1
[[ "$(edit_headings | sed -n 3p)" == "3|C|D|||3" ]] &&
    pass "shift left to main closes the empty levels" || fail "shift-left-to-main" "$(edit_headings)"
run edit "$edits" mark --records 1-2,4
expect_output "mark names the records" 'Mark 3 records: changed 1,2,4\n'
run records "$edits" --flags
head -1 "$work/out" | grep -q $'Page\tMarked\tDeleted\tCreator\tEditor\tDate Created\tDate Edited$' &&
    pass "records --flags adds the flag columns" || fail "records --flags" "$(head -1 "$work/out")"
[[ "$(cut -f7,8 "$work/out" | tail -n +2 | tr '\t\n' ': ')" == "1:0 1:0 0:0 1:0 " ]] &&
    pass "the marked records show 1" || fail "marked flags" "$(cat "$work/out")"
run undo "$edits" --steps 4
expect_success "each edit is one undo step"
[[ "$(edit_headings)" == "$edits_before" ]] &&
    pass "undo gives the records back" || fail "undo of edits" "$(edit_headings)"
run records "$edits" --flags
cp "$work/out" "$work/edits-before-refusals"
for bad in "--records 9" "--records 2-1" "--records x" "--records 1,1" "--records="; do
    # shellcheck disable=SC2086 # the option and its value are two words
    run edit "$edits" delete $bad
    expect_failure "edit refuses $bad"
done
run edit "$edits" shift-left --records 1 --field main
expect_failure "shift left of Main is refused"
grep -q 'Cannot Shift Left field "Main".' "$work/err" &&
    pass "the refusal quotes the program's notice" || fail "shift-left main" "$(cat "$work/err")"
run edit "$edits" frobnicate --records 1
expect_failure "an unknown edit command"
run edit "$edits" combine --records 1
expect_failure "combine needs a field"
run records "$edits" --flags
expect_unchanged "refused edits change nothing" "$work/out" "$work/edits-before-refusals"
# --- commands on one record: its entry or heading, cross-references, heading changes
headed="$work/headed.tvx"
run new "$headed"
run add "$headed" --main "cats" --sub1 "diet" --page "12"
run add "$headed" --main "cats" --sub1 "fleas" --page "15"
run add "$headed" --main "felines" --page "see cats"
headed_records() { # the records' headings and page in one line, "|" between fields
    run records "$headed"
    tail -n +2 "$work/out" | cut -f2-6 | tr '\t\n' '| '
}
headed_before=$(headed_records)
run edit "$headed" duplicate-heading --records 2 --field main
expect_output "duplicate-heading copies every record under the heading" \
    'Duplicate Heading 2 records: added 4,5\n'
run undo "$headed"
run edit "$headed" convert-xref --records 3
expect_success "convert-xref"
[[ "$(headed_records)" == "cats|diet|||12 cats|fleas|||15 felines|diet|||12 felines|fleas|||15 " ]] &&
    pass "a see reference becomes copies of its target's records" || fail "convert-xref" "$(headed_records)"
run undo "$headed"
run edit "$headed" propagate --records 1 --field main --with "Cats"
[[ "$(headed_records)" == "Cats|diet|||12 Cats|fleas|||15 felines||||see cats " ]] &&
    pass "propagate renames the heading in every record under it" || fail "propagate" "$(headed_records)"
run undo "$headed"
[[ "$(headed_records)" == "$headed_before" ]] &&
    pass "undo gives the headed records back" || fail "undo of propagate" "$(headed_records)"
run edit "$headed" convert-xref --records 1
expect_failure "convert-xref needs a cross-reference"
run edit "$headed" duplicate-entry --records 1,2
expect_failure "duplicate-entry takes one record"
run edit "$headed" duplicate-heading --records 1 --field page
expect_failure "duplicate-heading takes a heading's field"
# --- single cells: one cell dropped on another, a cross-reference repaired
run cell "$headed" copy --from 1 --field sub1 --to 2 --to-field sub1
expect_output "cell copy writes the text into the other cell" 'Copy Cell 1 record: changed 2\n'
[[ "$(headed_records)" == "cats|diet|||12 cats|diet|||15 felines||||see cats " ]] &&
    pass "the copied text stands in the target cell" || fail "cell copy" "$(headed_records)"
run undo "$headed"
run cell "$headed" swap --from 1 --field main --to 1 --to-field sub1
expect_output "cell swap trades two texts" 'Swap Cells 1 record: changed 1\n'
run undo "$headed"
run cell "$headed" copy --from 1 --field page --to-field page
expect_output "a copy with no target record adds one" 'Copy Cell 1 record: added 8\n'
run undo "$headed"
[[ "$(headed_records)" == "$headed_before" ]] &&
    pass "undo gives the cells back" || fail "undo of cell" "$(headed_records)"
run cell "$headed" copy --from 1 --field main --to 1 --to-field main
expect_failure "a cell is not dropped on itself"
run cell "$headed" move --from 1 --field main --to 2 --to-field main
expect_failure "cell takes copy or swap"
run add "$headed" --main "kittens" --page "/i1see/i0 cats"
run fix-xref "$headed" --record 9 --kind plain
expect_output "fix-xref repairs one record" 'Fix Cross-reference 1 record: changed 9\n'
run records "$headed"
grep -q $'kitten.*\tsee cats$' "$work/out" && pass "the lead loses its formatting" ||
    fail "fix-xref plain" "$(cat "$work/out")"
run fix-xref "$headed" --record 9 --kind plain
expect_failure "a record with nothing to repair is left alone"
run fix-xref "$headed" --record 9 --kind frobnicate
expect_failure "fix-xref names its kinds"
# --- the data-entry lists an index keeps
run lists "$headed" smartswap add "Upon"
expect_success "lists adds a SmartSwap word"
run lists "$headed" smartswap list
grep -qx "upon" "$work/out" && pass "the word is kept in lower case" || fail "smartswap list" "$(cat "$work/out")"
run lists "$headed" smartswap remove upon
run lists "$headed" smartswap list
grep -qx "upon" "$work/out" && fail "smartswap remove" "$(cat "$work/out")" || pass "lists removes a word"
printf 'Of\nthe, by\n' >"$work/ignore.txt"
run lists "$headed" ignore-words import "$work/ignore.txt"
expect_resorted "new ignore words resort the index"
run lists "$headed" ignore-words export "$work/ignore-out.txt"
[[ "$(cat "$work/ignore-out.txt")" == $'of\nthe\nby' ]] &&
    pass "lists exports one word a line" || fail "ignore-words export" "$(cat "$work/ignore-out.txt")"
run lists "$headed" ignore-words add "in the"
expect_failure "a list word is one word"
run lists "$headed" ignore-words remove "with"
expect_failure "removing a word that is not there"
run lists "$headed" frobs list
expect_failure "an unknown list"
run lists "$headed" autoentry add "cats"
expect_success "lists adds an AutoEntry heading"
run lists "$headed" autoentry list
expect_output "an AutoEntry row takes duplicate and swap with a space" 'Heading\tAction\tPromoteChar\ncats\t0\t \n'
printf 'dogs\t1\t, \nSmith\n' >"$work/autoentry.txt"
run lists "$headed" autoentry import "$work/autoentry.txt"
expect_success "lists imports AutoEntry rows"
run lists "$headed" autoentry export "$work/autoentry-out.txt"
[[ "$(cat "$work/autoentry-out.txt")" == $'dogs\t1\t, \nSmith\t0\t ' ]] &&
    pass "the import replaced the list" || fail "autoentry export" "$(cat "$work/autoentry-out.txt")"
printf 'cats\t7\n' >"$work/bad-autoentry.txt"
run lists "$headed" autoentry import "$work/bad-autoentry.txt"
expect_failure "a bad AutoEntry row is refused"
run lists "$headed" autoentry export "$work/autoentry-again.txt"
expect_unchanged "a refused import changes nothing" "$work/autoentry-again.txt" "$work/autoentry-out.txt"
run lists "$headed" autocomplete add "Smith"
run lists "$headed" autocomplete add "smith"
expect_success "AutoComplete keeps texts that differ in case"
run lists "$headed" autocomplete add "Smith"
expect_failure "an AutoComplete text is kept once"
# --- find and replace
searched="$work/searched.tvx"
run new "$searched"
run add "$searched" --main "Smith, John" --page 7
run add "$searched" --main "the cat" --sub1 "cat food" --page 9
run add "$searched" --main "Goldsmith" --page "see Smith"
run find "$searched" cat
expect_output "find lists the matching records with a header" "$header"'2\tthe cat\tcat food\t\t\t9\n'
grep -qx "1 matching records" "$work/err" &&
    pass "find counts its matches on standard error" || fail "find counts its matches" "$(cat "$work/err")"
run find "$searched" '<smi' --patterns --fields main
expect_output "a start anchor keeps Goldsmith out" "$header"'1\tSmith, John\t\t\t\t7\n'
run find "$searched" 'SMITH' --match-case
expect_output "match case finds nothing in other letter cases" "$header"
[[ $status -eq 0 ]] && pass "find without a match exits 0" || fail "find without a match exits 0" "status $status"
run find "$searched" '(' --regex
expect_failure "a broken regular expression is refused"
run find "$searched" cat --fields main,bogus
expect_failure "an unknown field is refused"
italics="$work/italics.tvx"
run new "$italics"
run add "$italics" --main "Smith, John" --page 7
run add "$italics" --main "/i1Smith/i0 family" --page 8
run find "$italics" smith --format italic
expect_output "find by format keeps the plain Smith out" "$header"'2\t/i1Smith/i0 family\t\t\t\t8\n'
run find "$italics" smith --format wavy
expect_failure "find refuses an unknown format"
run replace "$searched" '{~}, {~}' '{2} {1}' --patterns
expect_output "replace counts matches and records" 'Replaced 1 matches in 1 records\n'
expect_records "replace rearranges with group references" "$searched" "John Smith the cat Goldsmith"
run replace "$searched" cat dog
expect_output "replace all in one record" 'Replaced 2 matches in 1 records\n'
run undo "$searched"
expect_output "replace all is one undo step" 'Undo Replace in 1 record\t1\n'
expect_records "undo gives the replaced text back" "$searched" "John Smith the cat Goldsmith"

# --- go to an entry or a page
run goto "$searched" --entry "the"
expect_output "goto an entry prints its record number" '2\n'
run goto "$searched" --entry "goldsmith; x"
expect_output "goto with a subheading that is not there lands on the last of the Main" '3\n'
run goto "$searched" --locator 9
expect_output "goto a page" '2\n'
run goto "$searched" --locator 99
expect_failure "goto a page that no record has"
run goto "$searched"
expect_failure "goto needs an entry or a locator"

# --- named groups
run groups "$searched" set 2 Smiths '+*Smith' --fields main,page
expect_success "a named group is set"
run groups "$searched" list
[[ $status -eq 0 && "$(sed -n 3p "$work/out")" == $'2\tSmiths\t+*Smith\tmain,page' && "$(sed -n 2p "$work/out")" == $'1\tUndefined 1\t\tmain,sub1,sub2,sub3,page' ]] &&
    pass "groups lists the nine slots" || fail "groups lists the nine slots" "$(cat "$work/out" "$work/err")"
run groups "$searched" show 2
expect_output "a named group shows its records" "$header"'1\tJohn Smith\t\t\t\t7\n3\tGoldsmith\t\t\t\tsee Smith\n'
run groups "$searched" show 1
expect_failure "an undefined named group is refused"
run groups "$searched" set 3 Nobody zzz
run groups "$searched" show 3
expect_failure "a named group without records says so"
grep -q "No matching records were found." "$work/err" &&
    pass "the empty group's message" || fail "the empty group's message" "$(cat "$work/err")"
run groups "$searched" set 10 x y
expect_failure "a group number beyond nine"
# The error scan and the statistics: one of each kind of problem the fixture holds, and the
# exit status that lets a publishing script stop on problems.
checked="$work/checked.tvx"
"$cli" new "$checked" >/dev/null 2>&1
"$cli" add "$checked" --main cats --page "see felines" >/dev/null
"$cli" add "$checked" --main felines --page 5 >/dev/null
"$cli" add "$checked" --main mice --page "see rodents" >/dev/null
"$cli" add "$checked" --main owls --page 12-20 >/dev/null
run check "$checked"
expect_output "the scan lists its problems" 'Record\tProblem\tMessage\tEntry\n3\txref-missing\tERROR: The referenced entry does not exist.\tsee rodents\n'
grep -q "1 problem(s) found." "$work/err" && [[ $status -eq 0 ]] &&
    pass "the scan counts on standard error" || fail "the scan counts on standard error" "status $status, $(cat "$work/err")"
run check "$checked" --fail-on-problems
expect_failure "problems fail the scan on request"
run check "$checked" --checks form,questionable --fail-on-problems
grep -q "No errors found." "$work/err" && [[ $status -eq 0 ]] &&
    pass "the checks not chosen stay silent" || fail "the checks not chosen stay silent" "status $status, $(cat "$work/err")"
run check "$checked" --checks spelling
expect_failure "an unknown check is refused"
run stats "$checked"
grep -q "^Number of Pages Indexed	16$" "$work/out" && grep -q "^Number of Unique Cross-references	2$" "$work/out" &&
    pass "the statistics count pages and references" || fail "the statistics count pages and references" "$(cat "$work/out")"

# Merging orphaned subheadings: one step that undo takes back whole.
orphans="$work/orphans.tvx"
"$cli" new "$orphans" >/dev/null 2>&1
"$cli" add "$orphans" --main cats >/dev/null
"$cli" add "$orphans" --main cats --sub1 domestic --page 12 >/dev/null
"$cli" add "$orphans" --main dogs --page 3 >/dev/null
"$cli" add "$orphans" --main dogs --sub1 wild --page 5 >/dev/null
run merge-orphans "$orphans"
expect_output "the orphan is merged" '1 entries were modified.\n'
"$cli" records "$orphans" >"$work/merged"
grep -q "	cats, domestic		" "$work/merged" && ! grep -q "	dogs, wild" "$work/merged" &&
    pass "only the orphan's record changes" || fail "only the orphan's record changes" "$(cat "$work/merged")"
run undo "$orphans"
"$cli" records "$orphans" >"$work/unmerged"
grep -q "	cats	domestic	" "$work/unmerged" &&
    pass "undo takes the merge back" || fail "undo takes the merge back" "$(cat "$work/unmerged")"
run merge-orphans "$orphans" --level 4
expect_failure "a level beyond Sub3 is refused"

# --- record utilities, each one undo step
utilities="$work/utilities.tvx"
"$cli" new "$utilities" >/dev/null 2>&1
"$cli" add "$utilities" --main Jones --sub1 "Mary@Smith@" --page "12-15" >/dev/null
"$cli" add "$utilities" --main cats --page "xii-xv" >/dev/null
"$cli" add "$utilities" --main cats --page "xii-xv" >/dev/null
utility_pages() { "$cli" records "$utilities" | tail -n +2 | cut -f2,3,6 | tr '\t\n' '|;'; }
utilities_before=$(utility_pages)
run utility "$utilities" renumber --from 10 --by 2
expect_failure "renumbering asks first"
grep -q "Not done: confirm with --yes" "$work/err" &&
    pass "the refusal names --yes" || fail "renumber without --yes" "$(cat "$work/err")"
run utility "$utilities" renumber --from 10 --by 2 --yes
expect_output "renumber counts its records" 'renumber\tchanged 1 record\n'
run utility "$utilities" maiden-names
run utility "$utilities" remove-duplicates
[[ "$(utility_pages)" == "Jones|Mary (Smith)|14-17;cats||xii-xv;Smith|Mary|14-17;" ]] &&
    pass "renumber, maiden names and duplicates" || fail "utilities" "$(utility_pages)"
run utility "$utilities" prefix --field page --text "$(printf 'x%.0s' {1..300})" --records 1
expect_failure "a prefix too long for a page is refused"
run undo "$utilities" --steps 3
[[ "$(utility_pages)" == "$utilities_before" ]] &&
    pass "undo takes the utilities back" || fail "undo of utilities" "$(utility_pages)"
run utility "$utilities" frobnicate
expect_failure "an unknown utility"
# The spelling check lists the unknown words of the headings, never of the locators.
spelled="$work/spelled.tvx"
"$cli" new "$spelled" >/dev/null 2>&1
"$cli" add "$spelled" --main "/b1Recieve/b0 signals" --sub1 "gardens" --page "see Recieve" >/dev/null
"$cli" add "$spelled" --main "roses" --sub1 "Zanzibarr" --page 12 >/dev/null
printf 'Zanzibarr\n' >"$work/words.dic"
if [[ -f /usr/share/hunspell/en_US.dic ]]; then
    run spell "$spelled" --dictionary en_US --user-dictionary "$work/empty.dic"
    [[ $status -eq 0 ]] && [[ $(wc -l <"$work/out") -eq 2 ]] &&
        grep -q "^1	main	Recieve	.*Receive" "$work/out" && grep -q "^2	sub1	Zanzibarr	" "$work/out" &&
        pass "spell lists each unknown word of the headings" || fail "spell lists each unknown word of the headings" "$(cat "$work/out" "$work/err")"
    run spell "$spelled" --dictionary en_US --user-dictionary "$work/words.dic"
    [[ $status -eq 0 ]] && [[ $(wc -l <"$work/out") -eq 1 ]] &&
        pass "the user dictionary's words are taken as correct" || fail "the user dictionary's words are taken as correct" "$(cat "$work/out")"
else
    echo "skip - spell: the English dictionary is not installed (apt-get install hunspell-en-us)"
fi
run spell "$spelled" --dictionary xx_YY
expect_failure "a missing dictionary is refused"
grep -q "hunspell-xx-yy" "$work/err" &&
    pass "the refusal names the package to install" || fail "the refusal names the package to install" "$(cat "$work/err")"
# --- the Format menu's commands on a field of a list of records, each one undo step
formatted="$work/formatted.tvx"
run new "$formatted"
run add "$formatted" --main "cats" --sub1 "straße" --page "12"
run add "$formatted" --main "/b1dogs/b0" --page "15-17"
format_fields() { # the records' Main, Sub1 and Page, "|" between them
    run records "$formatted"
    tail -n +2 "$work/out" | cut -f2,3,6 | tr '\t\n' '| '
}
formatted_before=$(format_fields)
run format "$formatted" bold --records 1-2 --field main
expect_output "format prints what it did and the records" 'Bold 2 records: changed 1,2\n'
[[ "$(format_fields)" == "/b1cats/b0|straße|12 dogs||15-17 " ]] &&
    pass "bold goes on where it was off and off where the whole field had it" ||
    fail "format bold" "$(format_fields)"
run format "$formatted" uppercase --records 1 --field sub1
[[ "$(format_fields)" == "/b1cats/b0|STRASSE|12 dogs||15-17 " ]] &&
    pass "uppercase maps ß to SS" || fail "format uppercase" "$(format_fields)"
run format "$formatted" superscript --records 2 --field page
expect_output "an empty field is left alone, the page is formatted" 'Superscript 1 record: changed 2\n'
run undo "$formatted" --steps 3
[[ "$(format_fields)" == "$formatted_before" ]] &&
    pass "undo takes each format back" || fail "undo of formats" "$(format_fields)"
run format "$formatted" blink --records 1 --field main
expect_failure "an unknown format is refused"
run format "$formatted" bold --records 1 --field sub4
expect_failure "an unknown field is refused"
run format "$formatted" bold --records 3 --field main
expect_failure "a record that does not exist is refused"
[[ "$(format_fields)" == "$formatted_before" ]] &&
    pass "refused formats change nothing" || fail "refused formats" "$(format_fields)"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
