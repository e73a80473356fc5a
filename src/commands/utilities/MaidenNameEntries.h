#pragma once

#include "commands/utilities/UtilityResult.h"
#include "storage/IndexRecord.h"

#include <QString>

#include <optional>

namespace tav {

class IndexSession;
class Interaction;

// Process Maiden Name Entries: a Sub1 such as «Mary@Smith@» under «Jones» becomes
// «Mary (Smith)», and a record «Smith / Mary» with the same lower levels and page is added;
// the whole run is one step of the undo history.
class MaidenNameEntries
{
public:
    static constexpr QChar Marker = u'@';

    static QString Verb(); // "Process Maiden Name Entries"

    // Rewrites the Sub1 of record and returns the record to add; nothing when its Sub1
    // holds no marker.
    static std::optional<IndexRecord> Process(IndexRecord &record);

    MaidenNameEntries(IndexSession &session, Interaction &ui);

    // Every record of the view, front to back; the count is the records processed.
    UtilityResult Run();

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
