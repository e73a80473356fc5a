// Confirming an edited style in the open index, and handing the generated index to the word
// processor: the style goes into effect in one step (stored, keys rebuilt when the sorting
// changed, announced), the word processor is started with the file as one argument, and the
// user hears why when it cannot be.

#include "ShellFixture.h"

#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "shell/GeneratedIndex.h"
#include "shell/StyleChange.h"
#include "shell/WordProcessors.h"
#include "storage/IndexData.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace tav;
using namespace tav::test;

namespace {

using namespace Qt::Literals::StringLiterals;

// A record with only its main heading and page set, the other fields left at their TestRecord
// defaults.
TestRecord Record(const QString &main, const QString &page)
{
    TestRecord record;
    record.main = main;
    record.page = page;
    return record;
}

class IndexHandOffTest : public ShellFixture
{
protected:
    // Makes and opens an index whose name has a space, so the generated file's path has one too,
    // and drops the messages the open gave.
    QString OpenSample()
    {
        const QString path = MakeIndex(
            u"my index.tvx"_s, { Record(u"apple"_s, u"12"_s), Record(u"the pear"_s, u"3"_s) });
        EXPECT_TRUE(files.OpenIndex(path, true));
        TakeMessages();
        return path;
    }

    // A program that writes its arguments, one a line, to a file beside it.
    QString FakeWordProcessor(const QString &body)
    {
        const QString script = dir.filePath(u"fake word processor"_s);
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // Walks the view from the first record and returns the sort key of the first record whose main
    // heading matches, or an empty string when none does.
    QString SortKeyOf(const QString &main)
    {
        IndexData &view = session.ViewIndex();
        for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
            if (view.Main() == main)
                return view.SortKey();
        }
        return {};
    }

    static QString Quoted(const QString &text) { return u"\""_s + text + u"\""_s; }

    // Polls every 20 ms for up to 10 seconds until the file exists with content, since the word
    // processor runs as a separate process; returns empty on timeout.
    QString WaitForFile(const QString &path)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.size() > 0)
                return QString::fromUtf8(file.readAll());
            QThread::msleep(20);
        }
        return {};
    }
};

// A header caption change alone is stored and announced once without a resort; adding 'the' as an
// ignore word changes the key of 'the pear' and gives one resort notice; both survive a reload of
// the configuration.
TEST_F(IndexHandOffTest, ConfirmedStyleIsStoredAndResortsOnlyWhenSortingChanged)
{
    OpenSample();
    int styleChanges = 0;
    QObject::connect(&session, &IndexSession::StyleChanged, [&styleChanges] { ++styleChanges; });
    // Cleared so the next check shows that confirming the style itself marks the index as changed.
    session.ViewIndex().SetIndexHasChanged(false);

    IndexStyle edited = session.Style();
    edited.Header.RightCaption = u"Index of Fruit"_s;
    ASSERT_TRUE(StyleChange::Confirm(session, edited));
    EXPECT_TRUE(TakeMessages().isEmpty()) << "no resort for the look alone";
    EXPECT_EQ(styleChanges, 1);
    EXPECT_TRUE(session.ViewIndex().IndexHasChanged());

    // Ignoring "the" changes the key of "the pear".
    const QString keyBefore = SortKeyOf(u"the pear"_s);
    edited.UseIgnoreWords = true;
    edited.IgnoreWordsNotInMain = false;
    edited.IgnoreWords = QStringList { u"the"_s };
    ASSERT_TRUE(StyleChange::Confirm(session, edited));
    EXPECT_EQ(TakeMessages().size(), 1) << "the resort notice";
    EXPECT_EQ(styleChanges, 2);
    EXPECT_NE(SortKeyOf(u"the pear"_s), keyBefore);

    IndexStyle stored;
    IndexConfiguration(session.ConfigurationStore())
        .Load(session.ViewIndex().DatabaseObject(), stored, ui);
    EXPECT_EQ(stored.Header.RightCaption, u"Index of Fruit"_s);
    EXPECT_EQ(stored.IgnoreWords, QStringList { u"the"_s });
}

// The cases show the notice is wanted only when some placement differs between the two styles and
// the edited style still has Bottom somewhere.
TEST_F(IndexHandOffTest, BottomNoticeOnlyWhenAPlacementChangedToIncludeBottom)
{
    IndexStyle before;
    IndexStyle edited = before;
    EXPECT_FALSE(StyleChange::NeedsBottomNotice(before, edited));
    edited.Xrefs[1].SeeAlso.Placement = XrefBottom;
    EXPECT_TRUE(StyleChange::NeedsBottomNotice(before, edited));
    EXPECT_FALSE(StyleChange::NeedsBottomNotice(edited, edited)) << "unchanged placements";
    IndexStyle top = edited;
    top.Xrefs[0].See.Placement = XrefTop;
    EXPECT_TRUE(StyleChange::NeedsBottomNotice(edited, top)) << "another changed, Bottom stays";
    top.Xrefs[1].SeeAlso.Placement = XrefTop;
    EXPECT_FALSE(StyleChange::NeedsBottomNotice(edited, top));
}

TEST_F(IndexHandOffTest, WithoutAWordProcessorTheUserIsToldWhereToSetOne)
{
    OpenSample();
    // A string of spaces counts as no word processor: the message is shown and no file is
    // generated.
    settings.WordProcessorOpenString = u"  "_s;
    EXPECT_FALSE(GeneratedIndex(session).OpenInWordProcessor());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
        u"No word processor has been specified. Please choose Options | Program Options and "
        "click the Word Processor tab to specify your word processor"_s);
    EXPECT_EQ(ui.messages[0].title, u"Notice"_s);
    EXPECT_FALSE(QFileInfo::exists(GeneratedIndex(session).Path())) << "nothing generated";
}

TEST_F(IndexHandOffTest, TheWordProcessorGetsTheGeneratedFileAsOneArgument)
{
    OpenSample();
    const QString arguments = dir.filePath(u"arguments.txt"_s);
    // The script prints each argument on its own line, so a path with a space that arrived split
    // would show as two lines.
    const QString program = FakeWordProcessor(u"printf '%s\\n' \"$@\" > "_s + Quoted(arguments));
    settings.WordProcessorOpenString = Quoted(program) + u" --edit \"%1\""_s;
    const GeneratedIndex generated(session);
    // The freshly opened index counts as changed, so this hand-off generates the file and then
    // clears the flag.
    ASSERT_TRUE(session.ViewIndex().IndexHasChanged());
    ASSERT_TRUE(GeneratedIndex(session).OpenInWordProcessor());
    EXPECT_EQ(WaitForFile(arguments), u"--edit\n"_s + generated.Path() + u"\n"_s);
    EXPECT_TRUE(generated.Path().endsWith(u"my index.RTF"_s));
    EXPECT_TRUE(QFileInfo(generated.Path()).size() > 0);
    EXPECT_FALSE(session.ViewIndex().IndexHasChanged());

    // Unchanged since, the file is opened as it is, not written again.
    QFile::remove(arguments);
    // On the second hand-off the modification time must not move; the 20 ms pause lets a rewrite
    // show as a later time.
    const QDateTime written = QFileInfo(generated.Path()).lastModified();
    QThread::msleep(20);
    ASSERT_TRUE(GeneratedIndex(session).OpenInWordProcessor());
    EXPECT_FALSE(WaitForFile(arguments).isEmpty());
    EXPECT_EQ(QFileInfo(generated.Path()).lastModified(), written);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(IndexHandOffTest, AWordProcessorThatCannotStartIsReported)
{
    OpenSample();
    settings.WordProcessorOpenString = Quoted(dir.filePath(u"no such program"_s));
    EXPECT_FALSE(GeneratedIndex(session).OpenInWordProcessor());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        u"An error occured while trying to load your word processor. The error was:\r\n"_s));
    // The message must carry the start error after its fixed opening line, so it is longer than
    // that line alone.
    EXPECT_GT(ui.messages[0].text.size(),
        u"An error occured while trying to load your word processor. The error was:\r\n"_s.size());
}

TEST_F(IndexHandOffTest, WriterAndAbiWordAreFoundWhereInstalled)
{
    // A folder holding nothing finds no word processors.
    EXPECT_TRUE(WordProcessors::Detect({ dir.filePath(u"empty"_s) }).empty());
    const QString bin = dir.filePath(u"bin folder"_s);
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const QString &name : { u"soffice"_s, u"abiword"_s }) {
        QFile program(bin + u"/"_s + name);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    // With both programs present as executables, both are found in a fixed order, each command
    // quoting the program path and the %1 placeholder for the file.
    const std::vector<WordProcessor> found = WordProcessors::Detect({ bin });
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, u"LibreOffice Writer"_s);
    EXPECT_EQ(found[0].openCommand, Quoted(bin + u"/soffice"_s) + u" --writer \"%1\""_s);
    EXPECT_EQ(found[0].printCommand, Quoted(bin + u"/soffice"_s) + u" -p \"%1\""_s);
    EXPECT_EQ(found[1].name, u"AbiWord"_s);
    EXPECT_EQ(found[1].openCommand, Quoted(bin + u"/abiword"_s) + u" \"%1\""_s);
}

} // namespace
