#pragma once

#include "commands/edit/RecordBatch.h"
#include "storage/IndexRecord.h"
#include "storage/RecordId.h"

#include <QString>

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// Carries a heading's new text to every record under the old heading: each record whose
// headings from Main down to the level are those of the edited record as stored before the
// edit (compared exactly, case and codes included) takes the new text at that level. One
// step of the undo history.
class HeadingPropagation
{
public:
    HeadingPropagation(IndexSession &session, Interaction &ui);

    // before: the edited record as stored before the edit; level 1 Main to 4 Sub3; records:
    // those to look at (the view's). Nothing is done for another level.
    RecordBatch::Result Run(const IndexRecord &before, int level, const QString &text,
        const std::vector<RecordId> &records);

    static QString Name() { return QStringLiteral("Propagate Heading Change"); }

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
