#pragma once

#include "exchange/SourceEntry.h"

#include <QString>
#include <QStringView>

namespace tav {

// One line of a MACREX backup file: comma-separated headings followed by the locators, with
// cross-references either among the locators ("^see also^ ...") or run on after a heading
// (". see also ..."); split so that every record holds one locator or one cross-reference.
class MacrexLineParser
{
public:
    // The separators of volume and chapter in this index's locators ("2:45", "3~10"): pages
    // written with them are locators too, as are lower-case roman page numbers.
    MacrexLineParser(QString volumeSeparator, QString chapterSeparator);

    // Pages come in the order their records are added, which is their order on the line.
    SourceEntry Parse(QStringView line) const;

    // Whether a piece of a line (trimmed) is part of the locator list: after the span from its
    // first "{" to its last "}" is removed, every character before the first "^see " or
    // "^see^" is a locator character.
    bool LooksLikeLocator(QStringView piece) const;

private:
    QString m_volumeSeparator;
    QString m_chapterSeparator;
};

} // namespace tav
