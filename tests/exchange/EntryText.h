#pragma once

#include "exchange/SourceEntry.h"

#include <QString>
#include <QStringList>

namespace tav::test {

// An entry as one line for comparisons: headings and pages joined by " / " and " | ".
inline QString EntryText(const SourceEntry &entry)
{
    QStringList headings;
    for (const QString &heading : entry.headings)
        headings.append(heading);
    while (!headings.isEmpty() && headings.last().isEmpty())
        headings.removeLast();
    return headings.join(QStringLiteral(" / ")) + QStringLiteral(" : ")
        + entry.pages.join(QStringLiteral(" | "));
}

} // namespace tav::test
