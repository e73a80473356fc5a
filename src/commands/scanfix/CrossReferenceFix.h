#pragma once

#include "commands/edit/RecordBatch.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// The one-click repairs of a badly written cross-reference in a record's page, each one step
// of the undo history ("Undo Fix Cross-reference").
class CrossReferenceFix
{
public:
    enum class Kind {
        SeeToSeeAlso, // "see X" beside locators or subheadings becomes "see also X"
        PlainLead, // italic or underlined "see" / "see also" loses its formatting
    };

    // The page as the repair leaves it; unchanged when there is nothing to repair.
    static QString Fixed(Kind kind, const QString &page);
    // Repairs the record's page; a record whose page needs nothing is left as it is.
    static RecordBatch::Result Run(IndexSession &session, RecordId record, Kind kind);
};

} // namespace tav
