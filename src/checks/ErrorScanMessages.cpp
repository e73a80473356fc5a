/*
 * Holds the texts of each problem kind in one static table in message-number order and reads its
 * message, details, code or fix hint by number; finding a number from a code walks the same table.
 * Row n - 1 belongs to message number n, so the rows must stay in the order of the Number enum.
 * Numbers outside 1 to Count give empty strings and never touch the table.
 */
#include "checks/ErrorScanMessages.h"

#include <array>

namespace tav {

namespace {

// The four texts of one kind of problem, kept as UTF-16 string literals that live as long as the
// program.
struct MessageText
{
    // Every one-line message in the table starts with "ERROR:" or "WARNING:".
    const char16_t *message;
    // Longer explanation; line breaks inside it are written as CR LF.
    const char16_t *details;
    // Short code, lower-case words joined by hyphens; NumberOfCode maps it back, so each row's
    // code must differ from every other.
    const char16_t *code;
    // One-line suggestion of what to change.
    const char16_t *fixHint;
};

// The table is a function-local static, built on the first call from any caller; the returned
// reference stays valid for the rest of the program.
const std::array<MessageText, ErrorScanMessages::Count> &Table()
{
    // Rows are read by position: the first is MissingTarget (1), the seventeenth SeeAndSeeAlso
    // (17). A new row needs a new Number and a larger Count, since more rows than the array size
    // do not compile.
    static const std::array<MessageText, ErrorScanMessages::Count> table { {
        { u"ERROR: The referenced entry does not exist.",
            u"You have referenced, through a cross-reference, an index entry that does not "
            u"exist. There are two possibilities:\r\n1) The entry does not exist. You should "
            u"either remove the reference or add the referenced entry to the index.\r\n2) The "
            u"entry exists, but is slightly different. There may be formatting differences or "
            u"the referenced entry may have more detail.",
            u"xref-missing",
            u"Point the cross-reference at an existing heading or add that heading." },
        { u"ERROR: Circular (blind) cross-reference.",
            u"The index entry referenced by this 'see' cross-reference refers back to this "
            u"entry. One of these entries probably requires additional index subentries and "
            u"then it should not refer back to the current index entry.",
            u"xref-circular", u"Give one of the entries its own locators or subheadings." },
        { u"WARNING: Improper cross-reference. (Do not apply formatting)",
            u"You may have entered a cross-reference and applied formatting to the word(s) "
            u"'see' or 'see also' such as italics or underlining. TAV Index applies formatting "
            u"automatically and you should not add your own formatting. You should remove the "
            u"formatting.",
            u"xref-formatted", u"Remove the formatting from 'see' or 'see also'." },
        { u"WARNING: Improper cross-reference. (Do not use 'under'.)",
            u"All cross-references MUST start with 'see ' or 'see also '. Do not add the word "
            u"'under'. If you wish the word 'under' to appear in the printed index then select "
            u"'Use Under' in the Cross-References configuration tab of the Index Configuration "
            u"dialog.",
            u"xref-under", u"Remove 'under' and choose 'Use Under' in the index options." },
        { u"WARNING: Improper cross-reference. (More than one reference)",
            u"You may have entered two or more cross-references in one index record. TAV Index "
            u"allows only one cross-reference per index entry. To fix this problem you must "
            u"duplicate this record 'Ctrl+D' for as many cross-references exist and then edit "
            u"the records to have one cross-reference per record. This problem usually only "
            u"occurs with indexes that have been imported.",
            u"xref-multiple", u"Give each cross-reference a record of its own." },
        { u"ERROR: Improper cross-reference. (Cross-references must be placed in the Page "
          u"field)",
            u"You have entered a cross-reference in a field other than the Page field. All "
            u"cross-references must be placed in the Page field. To solve this problem, move "
            u"the cross-reference to the Page field.",
            u"xref-not-in-page", u"Move the cross-reference into the Page field." },
        { u"ERROR: Improper cross-reference. (An entry with a \"See\" cross-reference cannot "
          u"also have page references)",
            u"This entry has both a 'see' cross-reference and a page reference. This is by "
            u"definition an error. The cross-reference should be changed to a 'see also' "
            u"cross-reference.",
            u"see-with-locators", u"Change 'see' to 'see also'." },
        { u"ERROR: Improper cross-reference. (An entry with a \"See\" cross-reference cannot "
          u"also have subheadings)",
            u"This entry includes a 'see' cross-reference and also has subheadings. This is by "
            u"definition an error. The cross-reference should be changed to a 'see also' "
            u"cross-reference.",
            u"see-with-subheadings", u"Change 'see' to 'see also'." },
        { u"ERROR: Illegal entry form.",
            u"The index entry is illegal. You must have a Main heading and all Subheadings must "
            u"have a non-empty parent heading.",
            u"entry-form", u"Fill the empty heading above the subheading." },
        { u"ERROR: Mismatched formatting start/stop codes.",
            u"The index entry is illegal. You have formatting codes for bold, italic etc. that "
            u"have a mismatch on the number of start/stop format codes. This must be fixed or "
            u"undetermined results will occur in the final generated index.",
            u"codes-unbalanced", u"Close or remove the unmatched formatting code." },
        { u"WARNING: Orphaned subheading.",
            u"This entry has an orphaned subheading. You can click the Merge button to combine "
            u"the subheading with it's parent or you can use the Merge Orphan Subheadings "
            u"Utility (recommended) to perform this task automatically on all orphaned "
            u"subheadings.",
            u"orphan-subheading", u"Merge the subheading into its parent heading." },
        { u"WARNING: Questionable. (Reference within a range)",
            u"You have a single page reference that is also included within a range of pages "
            u"such as 'warnings, 5-9, 7'.",
            u"locator-in-range", u"Remove the page that the range already covers." },
        { u"WARNING: Questionable. (Too many locators)",
            u"You have more than five locators. This is NOT an error. However, you may want to "
            u"investigate this entry to verify that this many locators is appropriate.",
            u"too-many-locators", u"Divide the locators among subheadings." },
        { u"ERROR: Second page in the page range is less than the first page.",
            u"You have entered a page range in which the second page in the page range is less "
            u"than or equal to the first page in the range. Example: 5-3 or 12-12. You need to "
            u"check this page range because it is invalid.",
            u"range-reversed", u"Correct the end of the range." },
        { u"WARNING: Questionable. (Page range is questionably large)",
            u"The second page of the page range has more digits than the first page and the "
            u"range is greater than 20. This indicates the possibility of a typographical error "
            u"in the page range. Please check the range for accuracy.",
            u"range-large", u"Check the end of the range for a typing error." },
        { u"WARNING: Mismatched opening and closing brackets or parentheses.",
            u"You have unmatched opening and closing parentheses, brackets, or braces. This is a "
            u"warning only. You should check to see if you have made an error in this index "
            u"entry.",
            u"brackets-unbalanced", u"Add or remove the unmatched bracket." },
        { u"ERROR: 'See' and 'See Also' for same entry. (An index entry cannot contain both "
          u"'See' and 'See also' cross-references)",
            u"This entry includes both a 'see' cross-reference and a 'see also' cross-reference. "
            u"This is by definition an error. A 'see also' cross-reference implies that "
            u"additional entries appear on the topic under this heading and a 'see' "
            u"cross-reference implies that the information is handled at a different spot in "
            u"the index.",
            u"see-and-see-also", u"Change 'see' to 'see also' or remove one of them." },
    } };
    return table;
}

// Maps a message number to its row, or null outside 1 to Count. Example: 17 reads Table()[16]; 0
// and 18 give null.
const MessageText *Find(int number)
{
    // Count equals the array size by the array's type, so this bound keeps the index inside the
    // table.
    if (number < 1 || number > ErrorScanMessages::Count)
        return nullptr;
    // Numbers start at 1, the array at 0.
    return &Table()[static_cast<size_t>(number - 1)];
}

} // namespace

// Each of the four getters finds the row and copies one of its fields into a QString; they differ
// only in the field read.
QString ErrorScanMessages::Message(int number)
{
    const MessageText *text = Find(number);
    // With no row the result is a null QString, which is also empty.
    return text ? QString::fromUtf16(text->message) : QString();
}

QString ErrorScanMessages::Details(int number)
{
    const MessageText *text = Find(number);
    return text ? QString::fromUtf16(text->details) : QString();
}

QString ErrorScanMessages::Code(int number)
{
    const MessageText *text = Find(number);
    return text ? QString::fromUtf16(text->code) : QString();
}

QString ErrorScanMessages::FixHint(int number)
{
    const MessageText *text = Find(number);
    return text ? QString::fromUtf16(text->fixHint) : QString();
}

// Linear search over every number, turning each code into a QString. Example: "xref-circular"
// gives 2; an unknown or empty code gives 0, as every code in the table is non-empty.
int ErrorScanMessages::NumberOfCode(const QString &code)
{
    for (int number = 1; number <= Count; ++number) {
        // The comparison is exact and case-sensitive, so "XREF-MISSING" is not found.
        if (Code(number) == code)
            return number;
    }
    // 0 is never a message number, so it can stand for no match.
    return 0;
}

} // namespace tav
