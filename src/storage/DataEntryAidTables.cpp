/*
 * Names the two aid tables and holds the statements that create them as function-local statics,
 * built on first call; DataEntryAidList runs each statement of a definition in order when its
 * table is missing.
 */
#include "storage/DataEntryAidTables.h"

namespace tav {

QString DataEntryAidTables::AutoEntryName()
{
    return QStringLiteral("AutoEntry_60");
}

const QStringList &DataEntryAidTables::AutoEntryDefinition()
{
    static const QStringList definition = { QStringLiteral(
        "CREATE TABLE \"AutoEntry_60\" (\"Heading\" TEXT PRIMARY KEY COLLATE NOCASE, "
        "\"Action\" INTEGER DEFAULT 0, \"PromoteChar\" TEXT DEFAULT ' ')") };
    return definition;
}

QString DataEntryAidTables::AutoCompleteName()
{
    return QStringLiteral("AutoComplete_60");
}

const QStringList &DataEntryAidTables::AutoCompleteDefinition()
{
    // The lookup index follows the table it indexes, so the list only works when it is run in
    // order.
    static const QStringList definition = {
        QStringLiteral("CREATE TABLE \"AutoComplete_60\" (\"ID\" INTEGER PRIMARY KEY "
                       "AUTOINCREMENT, \"Text\" TEXT DEFAULT '' COLLATE NOCASE, "
                       "\"Frequency\" INTEGER DEFAULT 0, \"Last Use\" TEXT)"),
        QStringLiteral("CREATE INDEX \"AutoComplete_60 Lookup\" ON \"AutoComplete_60\" (\"Text\")"),
    };
    return definition;
}

} // namespace tav
