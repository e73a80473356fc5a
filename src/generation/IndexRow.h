#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// One heading occurrence of the generated index, with everything its records point to: the
// locators and the targets of its see and see also references, in record order.
struct IndexRow
{
    qint32 Record = 0; // the record that opened the row
    QString Bookmark;
    QString Text; // the heading at this row's level, as formatted text
    int Level = 0; // 0 Main .. 3 Sub3
    QStringList Locators;
    QStringList SeeRefs; // text after "see "
    QStringList SeeAlsoRefs; // text after "see also "
    bool OrphanCandidate = false;
};

} // namespace tav
