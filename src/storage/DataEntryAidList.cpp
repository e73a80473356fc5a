/*
 * Edits the AutoComplete or AutoEntry table of an index as rows of three texts. The constructor
 * makes the table when it is missing. Add, Remove and Replace each return an empty text on success
 * or a reason. Every row they store first passes through Completed, which trims the key, fills in
 * missing values and refuses bad ones, and then Insert writes it. KeyCondition gives Add and
 * Remove one key match, exact for AutoComplete and case-blind for AutoEntry, and Replace follows
 * the same rule when it looks for duplicates.
 */
#include "storage/DataEntryAidList.h"

#include "storage/DataEntryAidTables.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "storage/StoredFields.h"

#include <QSet>

namespace tav {

namespace {

constexpr int MaxTextLength = 255;

} // namespace

DataEntryAidList::DataEntryAidList(Database &db, Kind kind)
    : m_db(db)
    , m_kind(kind)
{
    // An existing table is left as it is; only a missing one is created, by running each statement
    // of the kind's definition in order.
    if (m_db.TableExists(Table()))
        return;
    const QStringList &definition = kind == Kind::AutoComplete
        ? DataEntryAidTables::AutoCompleteDefinition()
        : DataEntryAidTables::AutoEntryDefinition();
    for (const QString &statement : definition)
        m_db.Execute(statement);
}

QString DataEntryAidList::Table() const
{
    return m_kind == Kind::AutoComplete ? DataEntryAidTables::AutoCompleteName()
                                        : DataEntryAidTables::AutoEntryName();
}

QStringList DataEntryAidList::Columns() const
{
    if (m_kind == Kind::AutoComplete)
        return { QStringLiteral("Text"), QStringLiteral("Frequency"), QStringLiteral("Last Use") };
    return { QStringLiteral("Heading"), QStringLiteral("Action"), QStringLiteral("PromoteChar") };
}

QList<QStringList> DataEntryAidList::Rows()
{
    QStringList quoted;
    for (const QString &column : Columns())
        quoted.append(Database::QuoteName(column));
    // The sort follows the first column's own collation, and rowid breaks ties, so rows with equal
    // keys come in row-id order.
    Statement select = m_db.Prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1, rowid")
                                        .arg(quoted.join(u','), Database::QuoteName(Table())));
    QList<QStringList> rows;
    while (select.Step())
        rows.append({ select.Text(0), select.Text(1), select.Text(2) });
    return rows;
}

QStringList DataEntryAidList::Completed(const QStringList &row, QString &why) const
{
    // The key is trimmed before the length check, so "  x  " passes as "x", a key of only spaces
    // is refused, and the limit counts the trimmed text.
    const QString key = row.value(0).trimmed();
    if (key.isEmpty() || key.size() > MaxTextLength) {
        why = QStringLiteral("the %1 must hold 1 to %2 characters")
                  .arg(Columns()[0].toLower())
                  .arg(MaxTextLength);
        return {};
    }
    if (m_kind == Kind::AutoComplete) {
        bool number = true;
        // A missing or empty frequency becomes 1; "12" gives 12, while "12a" sets number to false
        // and a negative value is refused.
        const qint64 frequency = row.value(1).isEmpty() ? 1 : row.value(1).toLongLong(&number);
        if (!number || frequency < 0) {
            why = QStringLiteral("the frequency is not a number");
            return {};
        }
        // An empty last use takes the current time; a given one must parse as a date and is then
        // stored unchanged.
        const QString lastUse = row.value(2).isEmpty() ? StoredFields::NowText() : row.value(2);
        if (!StoredFields::ParseDate(lastUse).isValid()) {
            why = QStringLiteral("the last use is not a date such as 2024-05-31 14:30:00");
            return {};
        }
        return { key, QString::number(frequency), lastUse };
    }
    const QString action = row.value(1).isEmpty() ? QStringLiteral("0") : row.value(1);
    if (action != u"0" && action != u"1") {
        why = QStringLiteral("the action is 0 (duplicate and swap) or 1 (duplicate, swap and "
                             "promote)");
        return {};
    }
    // Only a row shorter than three values gets the space; a third value given as empty text is
    // refused. For example, {"Smith"} completes to {"Smith", "0", " "}.
    const QString joiner = row.size() < 3 ? QStringLiteral(" ") : row.value(2);
    if (joiner != u" " && joiner != u", ") {
        why = QStringLiteral("the promote joiner is a space or a comma and a space");
        return {};
    }
    return { key, action, joiner };
}

void DataEntryAidList::Insert(const QStringList &row)
{
    QStringList quoted;
    for (const QString &column : Columns())
        quoted.append(Database::QuoteName(column));
    m_db.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?)")
                     .arg(Database::QuoteName(Table()), quoted.join(u',')))
        .BindAll({ row[0], row[1], row[2] })
        .Execute();
}

// Yields "\"Text\" COLLATE BINARY = ?" for AutoComplete, overriding the column's NOCASE, and
// "\"Heading\" = ?" for AutoEntry, which keeps the column's NOCASE.
QString DataEntryAidList::KeyCondition() const
{
    // AutoComplete keeps "Smith" and "smith" apart, so its texts are compared exactly; the
    // AutoEntry table's key ignores case.
    return QStringLiteral("%1%2 = ?")
        .arg(Database::QuoteName(Columns()[0]),
            m_kind == Kind::AutoComplete ? QStringLiteral(" COLLATE BINARY") : QString());
}

QString DataEntryAidList::Add(const QString &key)
{
    QString why;
    const QStringList row = Completed({ key }, why);
    if (!why.isEmpty())
        return why;
    Statement present = m_db.Prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                         .arg(Database::QuoteName(Table()), KeyCondition()));
    if (present.Bind(1, row[0]).Step())
        return QStringLiteral("\"%1\" is in the list already").arg(row[0]);
    Insert(row);
    return {};
}

QString DataEntryAidList::Remove(const QString &key)
{
    // A DELETE raises no error when nothing matches, so the change total before and after tells
    // whether any row went. Every row matching the key is deleted, not only the first.
    const qint64 changesBefore = m_db.ChangeCount();
    m_db.Prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                     .arg(Database::QuoteName(Table()), KeyCondition()))
        .Bind(1, key.trimmed())
        .Execute();
    if (m_db.ChangeCount() == changesBefore)
        return QStringLiteral("\"%1\" is not in the list").arg(key.trimmed());
    return {};
}

QString DataEntryAidList::Replace(const QList<QStringList> &rows)
{
    QList<QStringList> stored;
    QSet<QString> keys;
    for (qsizetype line = 0; line < rows.size(); ++line) {
        QString why;
        const QStringList row = Completed(rows[line], why);
        // For AutoEntry the key is lowercased, so "Smith" and "SMITH" clash there; for
        // AutoComplete it is compared as it stands, as in KeyCondition.
        const QString key = m_kind == Kind::AutoComplete ? row.value(0) : row.value(0).toLower();
        if (why.isEmpty() && keys.contains(key))
            why = QStringLiteral("\"%1\" is in the list already").arg(row[0]);
        if (!why.isEmpty())
            return QStringLiteral("line %1: %2").arg(line + 1).arg(why);
        keys.insert(key);
        stored.append(row);
    }
    // Clearing and refilling happen in one transaction; if an Insert throws, leaving the scope
    // without Commit rolls the delete back.
    Transaction transaction(m_db);
    m_db.Execute(QStringLiteral("DELETE FROM ") + Database::QuoteName(Table()));
    for (const QStringList &row : stored)
        Insert(row);
    transaction.Commit();
    return {};
}

} // namespace tav
