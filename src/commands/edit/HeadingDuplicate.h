#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/RecordId.h"

#include <QString>

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// Duplicate Entry, Duplicate Heading and Duplicate Main Heading: a copy of every record of
// the current record's entry, or of every record under its heading at a level, as one step
// of the undo history. The records are the run of neighbours around the current record in
// the session's view that share its headings, as Select Entry and Select Heading find them.
class HeadingDuplicate
{
public:
    enum class Scope { Entry, Heading, MainHeading };

    HeadingDuplicate(IndexSession &session, Interaction &ui);

    // Copies the run around current; level (1 Main to 4 Sub3) is the heading's for Heading
    // and not read otherwise. The copies are added in view order. Refused with a notice
    // while headings are sorted by page; nothing is done for a record the view does not hold.
    RecordBatch::Result Run(Scope scope, RecordId current, int level = 1);
    // The records of the run around current in the view, in view order; the view is left on
    // current. Empty when the view does not hold current.
    std::vector<RecordId> RunAround(RecordId current, int levels);

    // The step name, also the command's name in its refusal: "Duplicate Heading".
    static QString Name(Scope scope);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
