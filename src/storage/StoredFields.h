#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tav::StoredFields {

// How the records table keeps its fields: the four heading levels in one column, separated
// by tabs, and dates as sortable text.

// The four heading levels of a stored entry; missing levels are empty.
QStringList SplitEntry(const QString &entry);
QString JoinEntry(
    const QString &main, const QString &sub1, const QString &sub2, const QString &sub3);
QString DateText(const QDateTime &when);
QDateTime ParseDate(const QString &text);
// The current time as stored.
QString NowText();

} // namespace tav::StoredFields
