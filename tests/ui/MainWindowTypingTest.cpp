// Typing and pasting into the main window's grid, the way a user does it: keys reach the grid
// or its open edit box, the row is left to store it, and the record is read back from the
// index. Whatever comes in, nothing crashes and exactly the cleaned text is stored, keyed;
// what cannot be stored is told and kept.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "support/TextSamples.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Repeated(const QString &piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

// One row's worth of input and what must come of it.
struct Case
{
    const char *name;
    // Typed: the characters of the keys pressed ("\b" is Backspace, DEL the Delete key).
    // Pasted: what goes onto the clipboard.
    QString input;
    QString stored;
    // What the edit box shows when the cell is opened again.
    QString shown;
    // Characters a typed key carries after the first one, which opens the box. Typing ten
    // thousand keys one character each costs the editor a new layout of the whole line per
    // key, half a minute in a debug build; keys carrying many characters, as an input
    // method delivers them, go the same way into the box.
    int perKey = 1;
};

class MainWindowTypingTest : public MainWindowFixture
{
protected:
    // An index of one empty record per case and one more to move on to, shown with the
    // codes revealed or not, the caret on the first record's Main cell.
    TAVGrid &Open(const char *name, int rows, bool revealCodes)
    {
        ChangeSettings(
            [revealCodes](ProgramSettings &settings) { settings.RevealCodes = revealCodes; });
        path = MakeIndex(QString::fromLatin1(name) + u".tvx"_s, QStringList(rows + 1, QString()));
        Start({ path });
        EXPECT_NE(window->Grid(), nullptr);
        // An index made outside the window is resorted first; that notice is not the test's.
        responder.messages.clear();
        return window->Grid()->Grid();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }
    TAVTextBox &Box() { return *Grid().findChild<TAVTextBox *>(); }
    // Keys go to the focused widget: the open edit box, or the grid while none is open.
    QWidget *KeyTarget() { return Grid().Editing() ? static_cast<QWidget *>(&Box()) : &Grid(); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(KeyTarget(), key, modifiers);
    }

    // Each character as the key that types it; a surrogate pair is one key. After the first
    // key, each carries perKey characters.
    void TypeKeys(const QString &keys, int perKey = 1)
    {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            qsizetype length
                = keys[i].isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate()
                ? 2
                : 1;
            if (i > 0 && perKey > 1)
                length = perKey;
            const QString text = keys.mid(i, length);
            i += length - 1;
            const char16_t c = text[0].unicode();
            Qt::Key key = Qt::Key_unknown;
            if (c == u'\b')
                key = Qt::Key_Backspace;
            else if (c == 0x7F)
                key = Qt::Key_Delete;
            else if (c >= 0x20 && c < 0x7F)
                key = Qt::Key(QChar(c).toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, KeyTarget(), key, text, Qt::NoModifier);
        }
    }

    // Record number, from 1 in the order the records were made.
    struct Stored
    {
        QString main;
        QString sub1;
        QString sortKey;
        int records = 0;
    };
    Stored Read(qint32 record)
    {
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(path);
        EXPECT_TRUE(index.FindRecord(record));
        return { index.Main(), index.Sub1(), index.SortKey(), index.RecordCount() };
    }

    // Checks each case's record, and that the edit box shows it again as typed.
    void CheckStored(const std::vector<Case> &cases)
    {
        Grid().FirstRow();
        Sorting &rules = window->Session().SortingRules();
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.name);
            const Stored stored = Read(qint32(i + 1));
            EXPECT_EQ(stored.main, c.stored);
            EXPECT_EQ(stored.sortKey, rules.MakeSortKey(c.stored, {}, {}, {}, u"1"_s))
                << "the key is the stored text's";
            Press(Qt::Key_F2);
            ASSERT_TRUE(Grid().Editing());
            EXPECT_EQ(Box().Text(), c.shown);
            Press(Qt::Key_F2);
            Press(Qt::Key_Down);
        }
        EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(u'\n').toStdString();
    }

    QString path;
};

TEST_F(MainWindowTypingTest, TypedTextIsStoredAsCleanCharacters)
{
    const QString longText = Repeated(u"abcdefghij "_s, 10000);
    const QString controls = u"\x7f\x07"_s + u"a"_s + QChar(0) + u"\tb\r\nc\x1b\x7f"_s;
    const std::vector<Case> plain = {
        { "10,000 characters", longText, longText.trimmed(), longText.trimmed(), 100 },
        // Delete and the bell open no box; in it, controls go and a tab is a space.
        { "control characters", controls, u"a bc"_s, u"a bc"_s },
        { "right-to-left text", HebrewAndArabic, HebrewAndArabic, HebrewAndArabic },
        { "characters beyond 16 bits", Emoji + u" "_s + EmojiFamily + u" "_s + TrebleClef,
            Emoji + u" "_s + EmojiFamily + u" "_s + TrebleClef,
            Emoji + u" "_s + EmojiFamily + u" "_s + TrebleClef },
        { "Backspace after emoji", u"ab"_s + Emoji + u"\b"_s + EmojiFamily + u"\bz"_s, u"abz"_s,
            u"abz"_s },
        // No escape character: typed characters that spell a code are that code.
        { "codes, braces and a backslash", Q("/b1x/b0 {x} \\ /B1y and/or"),
            Q("/b1x/b0 {x} \\ /B1y and/or"), Q("x {x} \\ /B1y and/or") },
        { "an open code", Q("/i1open"), Q("/i1open/i0"), Q("open") },
        { "a code at the end", Q("end/b1"), Q("end"), Q("end") },
    };
    Open("typed", int(plain.size()), false);
    for (const Case &c : plain) {
        TypeKeys(c.input, c.perKey);
        Press(Qt::Key_Down);
    }
    CheckStored(plain);
    Close();

    // With the codes revealed, the same characters are codes.
    const std::vector<Case> revealed = {
        { "codes, braces and a backslash", Q("/b1x/b0 {x} \\ /B1y"), Q("/b1x/b0 {x} \\ /B1y"),
            Q("/b1x/b0 {x} \\ /B1y") },
        { "an open code", Q("/i1open"), Q("/i1open/i0"), Q("/i1open/i0") },
    };
    Open("revealed", int(revealed.size()), true);
    for (const Case &c : revealed) {
        TypeKeys(c.input);
        Press(Qt::Key_Down);
    }
    CheckStored(revealed);
}

TEST_F(MainWindowTypingTest, PastedTextIsStoredAsOneCleanLine)
{
    const QString longText = Repeated(u"abcdefghij "_s, 10000);
    const std::vector<Case> plain = {
        { "10,000 characters", longText, longText.trimmed(), longText.trimmed() },
        { "control characters and lines", u"a\tb\r\nc\rd\ne\x07"_s + QChar(0) + u"f\x7f"_s,
            u"a b c d ef"_s, u"a b c d ef"_s },
        { "right-to-left text", HebrewAndArabic, HebrewAndArabic, HebrewAndArabic },
        { "characters beyond 16 bits and a broken pair",
            Emoji + EmojiFamily + TrebleClef + Emoji.left(1) + u"x"_s,
            Emoji + EmojiFamily + TrebleClef + u"x"_s, Emoji + EmojiFamily + TrebleClef + u"x"_s },
        { "codes, braces and a backslash", Q("/b1x/b0 {x} \\ /B1y"), Q("/b1x/b0 {x} \\ /B1y"),
            Q("x {x} \\ /B1y") },
    };
    const auto pasteAll = [this](const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            QApplication::clipboard()->setText(c.input);
            Press(Qt::Key_F2);
            Press(Qt::Key_V, Qt::ControlModifier);
            Press(Qt::Key_Down);
        }
    };
    Open("pasted", int(plain.size()) + 1, false);
    pasteAll(plain);

    // Rich text from another program comes in plain.
    auto *html = new QMimeData;
    html->setHtml(u"<b>bold</b> and <i>italic</i>"_s);
    html->setText(u"bold and italic"_s);
    QApplication::clipboard()->setMimeData(html);
    Press(Qt::Key_F2);
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Down);
    std::vector<Case> expected = plain;
    expected.push_back({ "rich text", {}, u"bold and italic"_s, u"bold and italic"_s });
    CheckStored(expected);
    Close();

    const std::vector<Case> revealed = {
        { "codes, braces and a backslash", Q("/b1x/b0 {x} \\ /B1y"), Q("/b1x/b0 {x} \\ /B1y"),
            Q("/b1x/b0 {x} \\ /B1y") },
    };
    Open("pasted revealed", int(revealed.size()), true);
    pasteAll(revealed);
    CheckStored(revealed);
}

TEST_F(MainWindowTypingTest, TheWindowsKeysInTheEditBox)
{
    TAVGrid &grid = Open("keys", 3, false);

    // Ctrl+I is the Italic command on the box's selection.
    TypeKeys(u"abc"_s);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_I, Qt::ControlModifier);
    Press(Qt::Key_Down);
    EXPECT_EQ(Read(1).main, u"/i1abc/i0"_s);

    // Ctrl+Z brings back the cell's stored text.
    TypeKeys(u"kept"_s);
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    TypeKeys(u"lost"_s);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box().Text(), u"kept"_s);
    Press(Qt::Key_Down);
    EXPECT_EQ(Read(2).main, u"kept"_s);

    // Copy and cut give other programs plain text and this one the formatted text.
    TypeKeys(u"word rest"_s);
    Box().SetSelStart(0);
    Box().SetSelLength(4);
    Press(Qt::Key_I, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"word"_s);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Box().Text(), u" rest"_s);
    Press(Qt::Key_Tab);
    Press(Qt::Key_F2);
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Down);
    const Stored third = Read(3);
    EXPECT_EQ(third.main, u"rest"_s);
    EXPECT_EQ(third.sub1, u"/i1word/i0"_s);
    EXPECT_EQ(grid.Current(), u"4"_s);
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(u'\n').toStdString();
}

TEST_F(MainWindowTypingTest, AStoreThatFailsIsToldAndKeepsTheTypedText)
{
    struct Failure
    {
        const char *name;
        std::function<void()> cause;
        int engineError;
    };
    const Failure failures[] = {
        { "read-only index",
            [this] {
                window->Session().ViewIndex().DatabaseObject()->Execute(
                    u"PRAGMA query_only = ON"_s);
            },
            8 }, // SQLITE_READONLY
        { "index file deleted",
            [this] {
                for (const char *suffix : { "", "-wal", "-shm" })
                    QFile::remove(path + QLatin1String(suffix));
            },
            1032 }, // SQLITE_READONLY_DBMOVED
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.name);
        TAVGrid &grid = Open(failure.name, 1, false);
        failure.cause();
        const QString told = u"Error: The following error occured when trying to commit changes "
                             u"to disk in subroutine 'mCommitAll'.\n\n"_s;
        const QString engineError = QString::number(failure.engineError);

        // A new row cannot be stored: nothing is added and no box opens on it.
        grid.LastRow();
        Press(Qt::Key_Down);
        TypeKeys(u"n"_s);
        ASSERT_EQ(responder.messages.size(), 1);
        EXPECT_TRUE(responder.messages[0].startsWith(told)) << responder.messages[0].toStdString();
        EXPECT_TRUE(responder.messages[0].endsWith(u" - Code: "_s + engineError));
        EXPECT_FALSE(grid.Editing());
        EXPECT_EQ(Read(1).records, 2);

        // Leaving a changed row fails: the caret stays, and so does the text, still to be
        // stored.
        Press(Qt::Key_Up);
        responder.messages.clear();
        TypeKeys(u"typed"_s);
        Press(Qt::Key_Down);
        ASSERT_EQ(responder.messages.size(), 1);
        EXPECT_TRUE(responder.messages[0].startsWith(told + u"Error "_s + engineError + u": "_s))
            << responder.messages[0].toStdString();
        EXPECT_EQ(grid.Current(), u"2"_s);
        EXPECT_EQ(grid.Buffer().BufferedData(IndexData::ColMain + 1), u"typed"_s);
        EXPECT_TRUE(grid.Buffer().ColModified(IndexData::ColMain + 1));
        EXPECT_EQ(Read(2).main, QString());
        Close();
    }
}

} // namespace

} // namespace tav::test
