#pragma once

#include "commands/utilities/UtilityResult.h"
#include "storage/RecordId.h"

#include <QString>

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// Change Page Number: gives the first page of the locator of every selected record a new
// number, keeping its range end, volume, chapter, prefixes and suffixes; cross-references
// are left alone. One step of the undo history.
class PageNumberChange
{
public:
    static QString Verb(); // "Change Page Number"

    PageNumberChange(IndexSession &session, Interaction &ui);

    static void RefuseWithoutSelection(Interaction &ui);
    // newPage is taken as typed; a text whose numeric value is not above 0 changes nothing
    // and says nothing.
    UtilityResult Run(const std::vector<RecordId> &records, const QString &newPage);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
