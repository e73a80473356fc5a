#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/IndexRecord.h"
#include "storage/RecordId.h"

#include <QString>

#include <optional>

namespace tav {

class IndexSession;
class Interaction;

// Convert Cross-reference: turns a record whose page is a cross-reference into copies of the
// records the reference points at or from, as one step of the undo history. The records of
// a heading are the run of neighbours that share it in the session's view, as Select
// Heading finds them.
//
// "see also T" under a heading H: every other record under H is copied with T in place of
// H, so that T gets H's subheadings and pages, and the cross-reference goes.
// "see T" from a heading X: every record under T (T as a Main heading, or T's parts split
// at ", " as Main to Sub3) is copied with X in place of T, and the cross-reference goes. When
// no heading T is found nothing changes.
class CrossReferenceConversion
{
public:
    CrossReferenceConversion(IndexSession &session, Interaction &ui);

    // Refused with a notice while headings are sorted by page and for a record whose page
    // holds no cross-reference. The copies are added in view order.
    RecordBatch::Result Run(RecordId record);

    static QString Name() { return QStringLiteral("Convert Cross-reference"); }

private:
    // A heading of the view: one of its records and its depth (1 Main to 4 Sub3).
    struct Heading
    {
        RecordId record;
        int level = 0;
    };

    RecordBatch::Result SeeAlso(const IndexRecord &reference, const QString &target);
    RecordBatch::Result See(const IndexRecord &reference, const QString &target);
    // The heading "see" points at: T itself as a Main heading, else its parts as headings.
    std::optional<Heading> FindTarget(const QString &target);
    // Copies of the records under heading (except the reference), each with its headings
    // down to the heading's level replaced by path, then the reference taken out.
    RecordBatch::Result CopyUnder(
        const Heading &heading, const IndexRecord &reference, const QStringList &path);

    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
