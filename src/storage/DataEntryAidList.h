#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

class Database;

// The AutoComplete and AutoEntry lists of an index as rows of text, for setting them up
// without the window. An AutoComplete row is a text, how often it was entered and when last;
// an AutoEntry row a main heading, its action (0 duplicate and swap, 1 duplicate, swap and
// promote) and the joiner a promote uses (" " or ", "). The table is made when the index has
// none.
class DataEntryAidList
{
public:
    enum class Kind { AutoComplete, AutoEntry };

    DataEntryAidList(Database &db, Kind kind);

    // The names of a row's values: "Text", "Frequency", "Last Use" or "Heading", "Action",
    // "PromoteChar".
    QStringList Columns() const;
    // Every row, ordered by its first value.
    QList<QStringList> Rows();
    // Each returns why nothing was changed, or an empty text when the change was made.
    // Adds key with the values a new row takes (AutoComplete: entered once, now; AutoEntry:
    // duplicate and swap, joined by a space), unless the list holds it already (AutoComplete
    // compares exactly, AutoEntry ignoring case).
    QString Add(const QString &key);
    QString Remove(const QString &key);
    // Replaces every row by rows, in one transaction; a row may leave out its last values,
    // which then take those Add gives. A row that cannot be stored ("line 3: the frequency is
    // not a number") leaves the list as it was.
    QString Replace(const QList<QStringList> &rows);

private:
    // The row as stored with its missing values filled in; an empty list when it cannot be.
    QStringList Completed(const QStringList &row, QString &why) const;
    void Insert(const QStringList &row);
    // The condition that finds a row by its key, bound as the only parameter.
    QString KeyCondition() const;
    QString Table() const;

    Database &m_db;
    Kind m_kind;
};

} // namespace tav
