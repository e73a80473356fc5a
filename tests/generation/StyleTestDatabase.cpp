/*
 * Gives tests a database file in a temporary directory whose single-row Index_Configuration table
 * holds INI-style text. SetText writes that text, and Text reads it back. Entries and Sections
 * parse it into section and key maps, or into header lines, for checks on what a save wrote.
 */
#include "generation/StyleTestDatabase.h"

#include "storage/Statement.h"

#include <QStringList>

namespace tav::test {

// m_dir is declared before m_db, so the directory exists before the database file is created
// inside it.
StyleTestDatabase::StyleTestDatabase()
    : m_db(Database::Create(m_dir.filePath(QStringLiteral("style.tvx"))))
{
}

QString StyleTestDatabase::Path() const
{
    return m_dir.filePath(QStringLiteral("style.tvx"));
}

void StyleTestDatabase::SetText(const QStringList &lines)
{
    // The table is dropped and created again so it always holds exactly one row after SetText.
    m_db->Execute(QStringLiteral("DROP TABLE IF EXISTS Index_Configuration"));
    m_db->Execute(QStringLiteral("CREATE TABLE Index_Configuration (Data TEXT)"));
    // Lines are joined with CR LF and end with one more CR LF, as the stored configuration text
    // does.
    m_db->Prepare(QStringLiteral("INSERT INTO Index_Configuration (Data) VALUES (?1)"))
        .Bind(1, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
        .Execute();
}

QString StyleTestDatabase::Text() const
{
    Statement select = m_db->Prepare(QStringLiteral("SELECT Data FROM Index_Configuration"));
    // Gives an empty string when the table has no row.
    return select.Step() ? select.Text(0) : QString();
}

QMap<QString, QMap<QString, QString>> StyleTestDatabase::Entries() const
{
    QMap<QString, QMap<QString, QString>> entries;
    QString section;
    for (const QString &line : Text().split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[')) {
            // "[Sorting]" becomes "sorting": the first and last characters are dropped and the
            // rest is lower-cased.
            section = line.mid(1, line.size() - 2).toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).toLower();
        // Lines without "=" are skipped, and a key already seen in the section keeps its first
        // value. For example, "Sort Method=3" under "[Sorting]" gives entries["sorting"]["sort
        // method"] = "3".
        if (equals >= 0 && !entries[section].contains(key))
            entries[section][key] = line.mid(equals + 1);
    }
    return entries;
}

QStringList StyleTestDatabase::Sections() const
{
    QStringList sections;
    for (const QString &line : Text().split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            sections << line;
    }
    return sections;
}

} // namespace tav::test
