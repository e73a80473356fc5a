/*
 * Converts between the grid's text bookmarks and record ids, one for one and in order. A bookmark
 * that is not a number becomes id zero, because QString::toInt gives zero on failure.
 */
#include "ui/window/GridBookmarks.h"

namespace tav {

std::vector<RecordId> GridBookmarks::Ids(const QStringList &bookmarks)
{
    std::vector<RecordId> ids;
    ids.reserve(size_t(bookmarks.size()));
    for (const QString &bookmark : bookmarks)
        ids.push_back(RecordId(bookmark.toInt()));
    return ids;
}

QStringList GridBookmarks::Of(const std::vector<RecordId> &ids)
{
    QStringList bookmarks;
    bookmarks.reserve(qsizetype(ids.size()));
    for (const RecordId id : ids)
        bookmarks.append(id.ToString());
    return bookmarks;
}

} // namespace tav
