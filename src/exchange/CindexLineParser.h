#pragma once

#include "exchange/SourceEntry.h"

#include <QStringView>

namespace tav {

// One line of a CINDEX backup file (already decoded from its code page): tab-separated
// headings with the locator list or cross-reference last, split so that every record holds
// one locator or one cross-reference.
class CindexLineParser
{
public:
    static const QString MissingPage; // "Error! No page number"

    // Pages come in the order their records are added: the list's pieces last to first.
    static SourceEntry Parse(QStringView line);
};

} // namespace tav
