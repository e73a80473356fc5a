#pragma once

#include "storage/SqlCriteria.h"

#include <QList>
#include <QtGlobal>

namespace tav {

class IndexData;
class Interaction;

// The "Selected" field of the records, which every group of chosen records shares: making
// one such group discards the one before.
class SelectedMarks
{
public:
    // The criteria of the group of marked records.
    static SqlCriteria GroupCriteria();
    // Marks exactly the given records of the table behind view, in one transaction, with
    // the busy indicator "Grouping..." counting them.
    static void Replace(IndexData &view, const QList<qint32> &records, Interaction &ui);
};

} // namespace tav
