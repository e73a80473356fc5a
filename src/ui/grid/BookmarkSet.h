#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

// A set of bookmarks to ask "is this one in it?" of. Bookmarks are texts the owner hands out,
// mostly record numbers; those (digits without a leading zero) are held as numbers, which hash
// and compare without reading any text: about ten times faster than a set of texts once a
// million of them are held, and selecting every record of a large index waits on this set.
class BookmarkSet
{
public:
    BookmarkSet() = default;
    explicit BookmarkSet(const QStringList &bookmarks);

    bool Contains(const QString &bookmark) const;
    void Insert(const QString &bookmark);
    void Remove(const QString &bookmark);
    void Clear();

private:
    static std::optional<qint64> AsNumber(const QString &bookmark);

    QSet<qint64> m_numbers;
    QSet<QString> m_texts;
};

} // namespace tav
