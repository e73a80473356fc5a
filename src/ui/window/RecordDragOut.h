#pragma once

#include "storage/RecordStore.h"

#include <QStringList>

class QMimeData;
class QWidget;

namespace tav {

class Sorting;

// Selected records dragged out of the grid into a word processor: each arrives as the
// word processor's index-entry field, in RTF, hidden in the text where it is dropped. The
// drop copies; nothing in the index changes.
class RecordDragOut
{
public:
    RecordDragOut(RecordStore records, const Sorting &sorting, bool includeSortInformation);

    // The drag data of the records at these bookmarks (record numbers), in this order.
    QMimeData *Data(const QStringList &bookmarks) const;
    // Runs the drag from source to its drop or its end.
    void Run(const QStringList &bookmarks, QWidget *source) const;

private:
    RecordStore m_records;
    const Sorting &m_sorting;
    bool m_includeSortInformation;
};

} // namespace tav
