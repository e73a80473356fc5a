#include "storage/StoredFields.h"

#include <QHash>

namespace tav::StoredFields {

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QChar LevelDelimiter = u'\t';

} // namespace

QStringList SplitEntry(const QString &entry)
{
    QStringList parts = entry.split(LevelDelimiter);
    while (parts.size() < 4)
        parts.append(QString());
    return parts;
}

QString JoinEntry(
    const QString &main, const QString &sub1, const QString &sub2, const QString &sub3)
{
    return main + LevelDelimiter + sub1 + LevelDelimiter + sub2 + LevelDelimiter + sub3;
}

QString DateText(const QDateTime &when)
{
    return when.toString(DateFormat);
}

QDateTime ParseDate(const QString &text)
{
    if (text.isEmpty())
        return QDateTime();
    // Records written in one sitting share their stamps, and every local time made costs a
    // look at the time zone file, so a read of many records parses each stamp once.
    constexpr qsizetype CacheLimit = 4096;
    thread_local QHash<QString, QDateTime> parsed;
    if (const auto found = parsed.constFind(text); found != parsed.constEnd())
        return *found;
    if (parsed.size() >= CacheLimit)
        parsed.clear();
    return *parsed.insert(text, QDateTime::fromString(text, DateFormat));
}

// Formatted once a second at most: bulk adds stamp thousands of records within the same
// second.
QString NowText()
{
    static qint64 cachedSecond = -1;
    static QString cachedText;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedText = QDateTime::fromSecsSinceEpoch(second).toString(DateFormat);
    }
    return cachedText;
}

} // namespace tav::StoredFields
