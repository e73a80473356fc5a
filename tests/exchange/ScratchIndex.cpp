/*
 * Builds a fresh index database file in a private temporary folder for each test object, with
 * helpers to write and read other files in that folder. Records prints the index as plain text for
 * comparison. QTemporaryDir removes the folder when the object is destroyed.
 */
#include "exchange/ScratchIndex.h"

#include <QFile>

namespace tav::test {

// The initialisers use m_dir and m_sorting, so these members must stay declared before m_path and
// m_index. The creation status is not checked.
ScratchIndex::ScratchIndex()
    : m_path(m_dir.filePath(QStringLiteral("test.tvx")))
    , m_index(m_sorting)
{
    int status = 0;
    IndexData::CreateIndexDatabase(m_path, status);
    m_index.SetDatabaseName(m_path);
}

// The path is returned even when the file cannot be opened; the test then finds no file or an
// empty one.
QString ScratchIndex::WriteFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = FilePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// Returns an empty array when the file is missing or cannot be opened.
QByteArray ScratchIndex::ReadFile(const QString &name) const
{
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the sort mode to AsEntered and reopens the view, so calling this changes the index's sort
// mode. Only trailing empty subheadings are dropped, and Main always stays. For example Main
// "cats", Sub1 "diet", Page "12" gives "cats / diet : 12".
QStringList ScratchIndex::Records()
{
    m_index.SetSortMode(IndexData::AsEntered);
    m_index.OpenDynaset(IndexData::View);
    QStringList records;
    for (m_index.MoveFirst(); !m_index.EndOfFile(); m_index.MoveNext()) {
        QStringList headings = { m_index.Main(), m_index.Sub1(), m_index.Sub2(), m_index.Sub3() };
        while (headings.size() > 1 && headings.last().isEmpty())
            headings.removeLast();
        records.append(
            headings.join(QStringLiteral(" / ")) + QStringLiteral(" : ") + m_index.Page());
    }
    return records;
}

// Sub2 and Sub3 are left empty, and the AddEntry status is ignored.
void ScratchIndex::Add(const QString &main, const QString &sub1, const QString &page)
{
    int status = 0;
    m_index.AddEntry(main, sub1, QString(), QString(), page, status);
}

} // namespace tav::test
