#include "storage/StoredFields.h"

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
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, DateFormat);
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
