#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class Database;

// The words of one book that the spelling check takes as correct (names, terms), kept in
// the index file so that they travel with it and never leak into other indexes.
class IndexWordList
{
public:
    explicit IndexWordList(Database &db);

    static QString TableName(); // "Index Words"
    static const QStringList &Definition();

    // The words, sorted; none when the index has no list yet.
    QStringList Words();
    // Adds word (once), making the table the first time.
    void Add(const QString &word);

private:
    Database &m_db;
};

} // namespace tav
