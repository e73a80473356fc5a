/*
 * Supplies each sort method's four fixed character lists: SetSortAttrs builds the ignored, space,
 * symbol and break lists, and ForMethod puts them with the method number into otherwise default
 * settings.
 */
#include "text/SortSettings.h"

namespace tav {

namespace {

// The ten quotation marks in their stored order (the right single quote appears twice).
const QString Quotes = QStringLiteral("'\"\u2018\u2019\u201C\u201D\u201A\u2019\u201E\u201C");
const QString EnDash = QStringLiteral("\u2013");
const QString EmDash = QStringLiteral("\u2014");
const QString SymbolList = QStringLiteral("_~@#$%^|=*+-<>{}[]().!?;:`/\\");

} // namespace

SortCharacterLists SortSettings::SetSortAttrs(int method)
{
    // The ISO methods read "-", "/", "\" and the two dashes as spaces and give no break items; the
    // CMS methods ignore those same characters instead, leave the space list empty and give break
    // items. Ascii, like any unlisted method, gets four empty lists.
    switch (method) {
    case LetterByLetterIso:
        return { QStringLiteral("_ ~@#$%^|=*+<>{}[]().!?;:`") + Quotes,
            QStringLiteral("-/\\,") + EnDash + EmDash, SymbolList, QString() };
    case WordByWordIso:
        return { QStringLiteral("_~@#$%^|=*+<>{}[]().!?,;:`") + Quotes,
            QStringLiteral("-/\\") + EnDash + EmDash, SymbolList, QString() };
    case LetterByLetterCms:
        return { QStringLiteral(" -/\\'.!?,;:`()") + EnDash + EmDash + Quotes, QString(),
            SymbolList, QStringLiteral(" (_,") };
    case WordByWordCms:
        return { QStringLiteral("-/\\'.!?,;:`()") + EnDash + EmDash + Quotes, QString(), SymbolList,
            QStringLiteral(" (_,_ ") };
    default:
        return {};
    }
}

SortSettings SortSettings::ForMethod(int method)
{
    SortSettings settings;
    settings.method = method;
    settings.lists = SetSortAttrs(method);
    return settings;
}

} // namespace tav
