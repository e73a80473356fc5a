/*
 * Implements the shared shell fixture. It builds user folders in a temporary directory, default
 * settings for them, an IndexSession bound to a fake window, and the IndexFiles commands on that
 * session. Its helpers write and read index files through their own IndexData connections. Dates
 * in TestRecord travel as text in one fixed format, turned into QDateTime when written and back
 * into text when read.
 */
#include "ShellFixture.h"

#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace tav::test {

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

// Lets gtest print a record in failure messages as its fields joined by '|', with each flag shown
// as a word or left empty.
void PrintTo(const TestRecord &r, std::ostream *out)
{
    *out << QStringList { r.main, r.sub1, r.sub2, r.sub3, r.page,
        r.marked ? QStringLiteral("marked") : QString(),
        r.deleted ? QStringLiteral("deleted") : QString(), r.owner, r.editor, r.created, r.edited }
                .join(u'|')
                .toStdString();
}

// The initialisers follow the member order in the header: settings need folders, session needs ui,
// settings and the settings path, and files needs session.
ShellFixture::ShellFixture()
    : folders(dir.filePath(QStringLiteral("appdata")), dir.filePath(QStringLiteral("docs")))
    , settings(ProgramSettings::Defaults(folders.Environment()))
    , session(ui, settings, folders.SettingsFilePath())
    , files(session)
{
    session.SetWindow(&window);
}

void ShellFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // Prepare runs before any test makes an index under the settings' IndexesFolder.
    ASSERT_TRUE(folders.Prepare());
    settings.Initials = QStringLiteral("TST");
}

QString ShellFixture::PathOf(const QString &name) const
{
    return settings.IndexesFolder + name;
}

// The setters are called right after AddEntry for the entry it just added. A created or edited
// text that does not match DateFormat gives an invalid QDateTime.
QString ShellFixture::MakeIndex(const QString &name, const QList<TestRecord> &records)
{
    const QString path = PathOf(name);
    int status = 0;
    EXPECT_TRUE(IndexData::CreateIndexDatabase(path, status));
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    for (const TestRecord &r : records) {
        index.AddEntry(r.main, r.sub1, r.sub2, r.sub3, r.page, status);
        index.SetMarked(r.marked);
        index.SetDeleted(r.deleted);
        index.SetOwner(r.owner);
        index.SetEditor(r.editor);
        index.SetCreated(QDateTime::fromString(r.created, DateFormat));
        index.SetEdited(QDateTime::fromString(r.edited, DateFormat));
    }
    return path;
}

// Walks an index in record order through a fresh connection and collects what read returns for
// each row. The element type of the list follows read's return type.
template <typename Read> auto ShellFixture::EachRecord(const QString &path, Read read)
{
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    QList<decltype(read(index))> values;
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
        values.append(read(index));
    return values;
}

QList<TestRecord> ShellFixture::ReadRecords(const QString &path)
{
    return EachRecord(path, [](const IndexData &index) {
        return TestRecord { index.Main(), index.Sub1(), index.Sub2(), index.Sub3(), index.Page(),
            index.Marked(), index.Deleted(), index.Owner(), index.Editor(),
            index.Created().toString(DateFormat), index.Edited().toString(DateFormat) };
    });
}

QList<qint32> ShellFixture::RecordNumbers(const QString &path)
{
    return EachRecord(path, [](const IndexData &index) { return index.Record(); });
}

// Each message becomes "title: text", the form the tests compare. The list is then emptied so
// later checks see only new messages.
QStringList ShellFixture::TakeMessages()
{
    QStringList shown;
    for (const RecordingInteraction::ShownMessage &message : ui.messages)
        shown.append(message.title + QStringLiteral(": ") + message.text);
    ui.messages.clear();
    return shown;
}

QByteArray ShellFixture::FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tav::test
