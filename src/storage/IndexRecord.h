#pragma once

#include "storage/RecordId.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace tav {

// One record of the index as stored: its headings, locator or cross-reference, the keys
// made from them, its flags and who made and last changed it when.
struct IndexRecord
{
    static constexpr int HeadingLevels = 4; // Main, Sub1, Sub2, Sub3

    RecordId id;
    std::array<QString, HeadingLevels> headings;
    QString page;
    QString sortKey, pageKey;
    bool selected = false;
    bool marked = false;
    bool deleted = false;
    QDateTime created, edited;
    QString owner, editor;

    const QString &Main() const { return headings[0]; }
    // A text field by level: 1 Main to 4 Sub3, 5 Page.
    QString &Field(int level)
    {
        return level == HeadingLevels + 1 ? page : headings[size_t(level - 1)];
    }
    const QString &Field(int level) const { return const_cast<IndexRecord *>(this)->Field(level); }
    // The number of heading levels in use: the last non-empty one and all above it.
    int LevelsUsed() const
    {
        for (int level = HeadingLevels; level > 0; --level) {
            if (!headings[level - 1].isEmpty())
                return level;
        }
        return 0;
    }
    // Whether every heading and the page are empty: the record the grid types into.
    bool IsBlank() const { return LevelsUsed() == 0 && page.isEmpty(); }
};

} // namespace tav
