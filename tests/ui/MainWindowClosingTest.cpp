// Closing the main window while a cell is still being typed: whatever was typed is stored
// before the index closes, whether it makes a new record or changes a stored one.

#include "MainWindowFixture.h"

#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainStatusBar.h"

#include <QApplication>
#include <QKeyEvent>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowClosingTest : public MainWindowFixture
{
protected:
    // A key as it reaches the grid: the open edit box takes it, the grid otherwise.
    static void Press(TAVGrid &grid, int key, const QString &text = QString())
    {
        QWidget *target
            = grid.Editing() ? static_cast<QWidget *>(grid.findChild<TAVTextBox *>()) : &grid;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
    }

    static QStringList StoredMains(const QString &path)
    {
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(path);
        QStringList mains;
        for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
            mains.append(index.Main());
        return mains;
    }
};

struct TypedCase
{
    const char *what;
    bool belowTheLast; // a new record on the append row, or the first record changed
    QStringList stored;
};

TEST_F(MainWindowClosingTest, TextStillInTheEditBoxIsStoredWhenTheWindowCloses)
{
    const TypedCase cases[] = {
        { "new record", true, { u"apple"_s, u"pear"_s, u"quince"_s } },
        { "changed record", false, { u"apricot"_s, u"pear"_s } },
    };
    for (const TypedCase &typed : cases) {
        SCOPED_TRACE(typed.what);
        const QString path
            = MakeIndex(QString::fromLatin1(typed.what) + u".tvx"_s, { u"apple"_s, u"pear"_s });
        Start({ path });
        ASSERT_NE(window->Grid(), nullptr);
        TAVGrid &grid = window->Grid()->Grid();
        if (typed.belowTheLast) {
            grid.LastRow();
            Press(grid, Qt::Key_Down);
        } else {
            grid.FirstRow();
        }
        const QString text = typed.belowTheLast ? u"quince"_s : u"apricot"_s;
        for (const QChar c : text)
            Press(grid, c.toUpper().unicode(), QString(c));
        ASSERT_TRUE(grid.Editing()) << "the edit box is still open";

        // Closed as the user closes it: through the window's close event.
        EXPECT_TRUE(window->close());
        Settle();
        window.reset();
        EXPECT_EQ(StoredMains(path), typed.stored);

        Start({ path });
        EXPECT_EQ(window->StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount),
            QString::number(typed.stored.size()))
            << "the reopened index counts the typed record";
        Close();
    }
}

} // namespace

} // namespace tav::test
