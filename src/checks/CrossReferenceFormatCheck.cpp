/*
 * Finds badly written cross-references in one pass over the records in sorted order. Each record
 * is checked on its own by CheckRecord. Runs of records with equal headings are gathered into
 * entries, so that an entry holding both a "see" and a "see also" reference is reported once, when
 * its last record has been read.
 */
#include "checks/CrossReferenceFormatCheck.h"

#include "checks/CrossReference.h"
#include "checks/ErrorScanMessages.h"
#include "checks/ScanWalk.h"

#include <QStringList>

namespace tav {

namespace {

// True when text holds at least one of parts; false for an empty list.
bool ContainsAny(const QString &text, const QStringList &parts)
{
    for (const QString &part : parts) {
        if (text.contains(part))
            return true;
    }
    return false;
}

} // namespace

bool CrossReferenceFormatCheck::Run(
    const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(ui, QStringLiteral("Checking cross-reference format..."), qint64(records.size()));
    // The entry being read (records with equal headings lie together in sorted order) and
    // whether it has a "see" and a "see also" reference so far.
    size_t entryStart = 0;
    bool entryHasSee = false;
    bool entryHasSeeAlso = false;
    // Closes the entry that began at entryStart and ends before index end: reports it if both
    // kinds were seen, then starts the next entry at end with both flags cleared.
    const auto finishEntry = [&](size_t end) {
        if (entryHasSee && entryHasSeeAlso) {
            const ScanRecord &first = records[entryStart];
            // The entry's first record is named, so that the problem leads into the entry.
            problems.push_back({ first.record, ScanRecord::PageColumn,
                ErrorScanMessages::SeeAndSeeAlso, ShownText(first.HeadingPath()) });
        }
        entryStart = end;
        entryHasSee = entryHasSeeAlso = false;
    };
    for (size_t i = 0; i < records.size(); ++i) {
        if (!walk.Continue(qint64(i)))
            return false;
        const ScanRecord &record = records[i];
        // The boundary is found by comparing with the entry's first record; the old entry is
        // finished before this record's reference is counted, so this reference counts toward the
        // new entry.
        if (!record.SameHeadings(records[entryStart]))
            finishEntry(i);
        const CrossReference reference = CrossReference::Parse(record.page);
        entryHasSee = entryHasSee || reference.kind == CrossReference::Kind::See;
        entryHasSeeAlso = entryHasSeeAlso || reference.kind == CrossReference::Kind::SeeAlso;
        CheckRecord(record, problems);
    }
    // The last entry has no following record to close it; with no records, records[entryStart]
    // would lie outside the vector.
    if (!records.empty())
        finishEntry(records.size());
    return true;
}

void CrossReferenceFormatCheck::CheckRecord(const ScanRecord &record, ScanProblems &problems)
{
    static const QStringList italicLead
        = { QStringLiteral("/i1see /i0"), QStringLiteral("/i1see/i0"),
              QStringLiteral("/i1see also /i0"), QStringLiteral("/i1see also/i0") };
    static const QStringList underlinedLead
        = { QStringLiteral("/u1see /u0"), QStringLiteral("/u1see/u0"),
              QStringLiteral("/u1see also /u0"), QStringLiteral("/u1see also/u0") };
    // Lower-casing lets "/I1See /I0" match the lower-case leads below.
    const QString page = record.page.toLower();
    const QString shownPage = ShownText(record.page);
    // Italic and underlined leads are two faults, and both are told.
    for (const QStringList *leads : { &italicLead, &underlinedLead }) {
        if (ContainsAny(page, *leads)) {
            problems.push_back({ record.record, ScanRecord::PageColumn,
                ErrorScanMessages::FormattedLead, shownPage });
        }
    }
    // Any semicolon in a page read as a reference counts as several references.
    if (CrossReference::Parse(record.page).IsCrossReference() && page.contains(u';')) {
        problems.push_back({ record.record, ScanRecord::PageColumn,
            ErrorScanMessages::SeveralReferences, shownPage });
    }
    // Only the subheading columns between Main and Page are looked at, so a Main heading that
    // starts with "see " is not reported here.
    for (int column = ScanRecord::MainColumn + 1; column < ScanRecord::PageColumn; ++column) {
        const QString &heading = record.Column(column);
        if (CrossReference::Parse(heading).IsCrossReference()) {
            problems.push_back({ record.record, column, ErrorScanMessages::ReferenceOutsidePage,
                ShownText(heading) });
        }
    }
}

} // namespace tav
