#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tav {

// What one line or row of an import source adds: its four headings, and one locator or
// cross-reference per record, in the order the records are to be added.
struct SourceEntry
{
    static constexpr int HeadingLevels = 4;

    std::array<QString, HeadingLevels> headings;
    QStringList pages;
};

} // namespace tav
