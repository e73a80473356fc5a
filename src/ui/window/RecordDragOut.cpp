/*
 * Turns grid bookmarks into record ids, reads those records from the store and renders them with
 * the sorting as RTF. The result is offered under two MIME names for a drag that only copies.
 */
#include "ui/window/RecordDragOut.h"

#include "exchange/EmbeddedIndexEntry.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace tav {

RecordDragOut::RecordDragOut(
    RecordStore records, const Sorting &sorting, bool includeSortInformation)
    : m_records(std::move(records))
    , m_sorting(sorting)
    , m_includeSortInformation(includeSortInformation)
{
}

QMimeData *RecordDragOut::Data(const QStringList &bookmarks) const
{
    std::vector<RecordId> ids;
    ids.reserve(size_t(bookmarks.size()));
    // Bookmarks are decimal id text, and toInt yields 0 for text that is not a number.
    for (const QString &bookmark : bookmarks)
        ids.emplace_back(bookmark.toInt());
    const QByteArray rtf = EmbeddedIndexEntry::DragTextOfRecords(
        m_records.Read(ids), m_sorting, m_includeSortInformation)
                               .toLatin1();
    auto *data = new QMimeData;
    // Word processors of this platform look for either name of the type.
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    return data;
}

void RecordDragOut::Run(const QStringList &bookmarks, QWidget *source) const
{
    // An empty selection starts no drag.
    if (bookmarks.isEmpty())
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(Data(bookmarks));
    // exec runs the drag until the drop ends; the drag object is parented to source.
    drag->exec(Qt::CopyAction);
}

} // namespace tav
