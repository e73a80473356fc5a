#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The tables of the AutoEntry and AutoComplete data-entry aids: their names, and the
// statements that make them as the aids do, for a file (a template of an index that has
// never had them) that must carry them anyway.
class DataEntryAidTables
{
public:
    static QString AutoEntryName(); // "AutoEntry_60"
    static const QStringList &AutoEntryDefinition();
    static QString AutoCompleteName(); // "AutoComplete_60"
    static const QStringList &AutoCompleteDefinition();
};

} // namespace tav
