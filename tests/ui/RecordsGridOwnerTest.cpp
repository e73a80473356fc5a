/*
 * Drives a real grid, with RecordsGridOwner as its owner, over an index file on disk. Key events
 * go in as a user would type them, and the stored record is then read back through IndexData to
 * check its fields, keys and stamps. Press sends each key to the edit box while the grid is
 * editing and to the grid otherwise. Members depend on the ones declared before them: the view is
 * built on sorting, the owner on the view, and the editor on the grid's viewport.
 */
#include "ui/grid/RecordsGridOwner.h"

#include "PlainTextGridEditor.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

namespace {

// A grid over the view of a real index file holding "Apple" 3 and "Banana, split" 7, sorted
// by page at the main heading so that a record's sort key depends on its Page.
class RecordsGridOwnerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("grid.tvx"));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status)) << status;
        // Sorting by page at level 0 is set before any record is added, so every stored sort key
        // includes its page.
        SortSettings settings = sorting.Settings();
        settings.sortByPage = true;
        settings.sortByPageLevel = 0;
        sorting.SetSettings(settings);
        // These initials are expected as Owner and Editor of a record typed into the grid.
        view.SetUserInitials(QStringLiteral("JQ"));
        view.SetDatabaseName(path);
        ASSERT_TRUE(view.AddEntry(
            QStringLiteral("Apple"), QString(), QString(), QString(), QStringLiteral("3"), status));
        ASSERT_TRUE(view.AddEntry(QStringLiteral("Banana"), QStringLiteral("split"), QString(),
            QString(), QStringLiteral("7"), status));
        // The View record set is the one the owner is built on.
        view.OpenDynaset(IndexData::View);

        // The grid is given its owner, editor and interaction before it is shown, sized and
        // filled.
        grid.Initialize(owner, editor, ui);
        grid.show();
        // Tall enough for the heading row plus six record rows.
        grid.resize(500, grid.Metrics().HeadHeight() + 6 * grid.RowHeight());
        grid.RedrawGrid();
        grid.ShowRecords(QString(), QString());
    }

    void Press(
        int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        // The cast gives both branches of the conditional the same pointer type.
        QWidget *target = grid.Editing() ? static_cast<QWidget *>(&editor.Box()) : &grid;
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &down);
    }
    void Type(const QString &text)
    {
        // The key code is the upper-case letter, because that is how Qt codes letters, while the
        // event text keeps the real case. For example, 'a' is sent as Qt::Key_A with text "a".
        for (const QChar character : text)
            Press(character.toUpper().unicode(), Qt::NoModifier, QString(character));
    }
    // Types into the cells of the row from Main onwards, Tab between them.
    void TypeRow(const QStringList &cells)
    {
        // An empty cell types nothing and only tabs on, which lets a test skip over cells.
        for (const QString &cell : cells) {
            Type(cell);
            Press(Qt::Key_Tab);
        }
    }

    QTemporaryDir dir;
    Sorting sorting;
    IndexData view { sorting };
    RecordsGridOwner owner { view };
    test::RecordingInteraction ui;
    TAVGrid grid;
    test::PlainTextGridEditor editor { grid.viewport() };
};

} // namespace

TEST_F(RecordsGridOwnerTest, ColumnsAreTheRecordFieldsWithHeadingsAndPageShown)
{
    const GridColumns &columns = grid.Columns();
    // Every record field has a column, but only five are on screen.
    ASSERT_EQ(columns.Cols(), IndexData::FieldCount);
    EXPECT_EQ(columns.GridCols(), 5);
    // Screen positions 1 to 5 show columns 2 to 6, Main through Page; position 6 gives 0, so no
    // more columns are shown.
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(columns.ColOrder(position), position + 1);
    EXPECT_EQ(columns.ColOrder(6), 0);
    struct Column
    {
        int col;
        const char *caption;
        bool editable;
        bool copied;
    };
    // A sample of the columns: for instance, Page Key can be edited but is not copied to the
    // clipboard, while Created is copied but cannot be edited.
    const Column expected[] = {
        { 1, "Record", false, false },
        { 2, "Main", true, true },
        { 6, "Page", true, true },
        { 7, "Sort Key", false, false },
        { 8, "Page Key", true, false },
        { 10, "Marked", false, true },
        { 12, "Created", false, true },
        { 13, "Edited", false, false },
        { 14, "Creator", false, true },
        { 15, "Editor", false, false },
    };
    for (const Column &column : expected) {
        EXPECT_EQ(columns.ColCaption(column.col), QString::fromLatin1(column.caption));
        EXPECT_EQ(columns.ColAllowEdit(column.col), column.editable) << column.caption;
        EXPECT_EQ(columns.ColClipboard(column.col), column.copied) << column.caption;
    }
    // The first row is Apple, because page 3 sorts before page 7. Marked is buffered as the text
    // "False".
    EXPECT_EQ(grid.Buffer().BufferedData(2), QStringLiteral("Apple"));
    EXPECT_EQ(grid.Buffer().BufferedData(10), QStringLiteral("False"));
}

TEST_F(RecordsGridOwnerTest, ATypedNewRowIsStoredWithItsKeysAndStamps)
{
    // Ctrl+End goes to the last record, and Down from there opens the new row.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Down);
    ASSERT_TRUE(grid.Appending());
    // Main, Sub1, Sub2, one more field, then Page; tabbing past Page stores the row.
    TypeRow({ QStringLiteral("Zebra"), QStringLiteral("stripes"), QString(), QString(),
        QStringLiteral("12-14") });
    ASSERT_TRUE(grid.Appending()) << "Tab past Page starts the next new row";
    EXPECT_EQ(view.RecordCount(), 3);

    // The two records from SetUp hold numbers 1 and 2, so the typed row is record 3.
    ASSERT_TRUE(view.FindRecord(3));
    EXPECT_EQ(view.Main(), QStringLiteral("Zebra"));
    EXPECT_EQ(view.Sub1(), QStringLiteral("stripes"));
    EXPECT_EQ(view.Page(), QStringLiteral("12-14"));
    // The expected keys come from the same Sorting, so they match only if the row was keyed after
    // all its fields were set.
    EXPECT_EQ(view.SortKey(),
        sorting.MakeSortKey(QStringLiteral("Zebra"), QStringLiteral("stripes"), QString(),
            QString(), QStringLiteral("12-14")));
    EXPECT_EQ(view.PageKey(), sorting.MakePageKey(QStringLiteral("12-14")));
    EXPECT_EQ(view.Owner(), QStringLiteral("JQ"));
    EXPECT_EQ(view.Editor(), QStringLiteral("JQ"));
    EXPECT_FALSE(view.Marked());
    EXPECT_FALSE(view.Deleted());
    EXPECT_TRUE(view.Created().isValid());

    // The fresh new row is dropped when left unchanged.
    Press(Qt::Key_Up);
    EXPECT_FALSE(grid.Appending());
    EXPECT_EQ(grid.Current(), QStringLiteral("3"));
    EXPECT_EQ(view.RecordCount(), 3);
}

TEST_F(RecordsGridOwnerTest, AChangedHeadingIsKeyedWithTheChangedPage)
{
    // The caret starts on record 1's Main; after four cells it is on Page, where "40" is typed.
    TypeRow({ QStringLiteral("Cherry"), QString(), QString(), QString() });
    Type(QStringLiteral("40"));
    // Leaving the row is what stores it.
    Press(Qt::Key_Down);

    ASSERT_TRUE(view.FindRecord(1));
    EXPECT_EQ(view.Main(), QStringLiteral("Cherry"));
    EXPECT_EQ(view.Page(), QStringLiteral("40"));
    const QString expected = sorting.MakeSortKey(
        QStringLiteral("Cherry"), QString(), QString(), QString(), QStringLiteral("40"));
    // Because sorting is by page, the key differs between pages 40 and 3, so the next check proves
    // the key used the new page.
    ASSERT_NE(expected,
        sorting.MakeSortKey(
            QStringLiteral("Cherry"), QString(), QString(), QString(), QStringLiteral("3")));
    EXPECT_EQ(view.SortKey(), expected);
    EXPECT_EQ(view.PageKey(), sorting.MakePageKey(QStringLiteral("40")));
    ASSERT_TRUE(view.FindRecord(2));
    EXPECT_EQ(view.Main(), QStringLiteral("Banana")) << "the next record is untouched";
}

TEST_F(RecordsGridOwnerTest, ProportionalScrollingPlacesRecordsByTheirPositionInTheView)
{
    grid.Scrolling().SetAbsolutePositioning(true);
    QScrollBar &bar = *grid.verticalScrollBar();
    EXPECT_EQ(owner.QueryRecordCount(), 2);
    // Two records give a bar from 0 to 1.
    EXPECT_EQ(bar.maximum(), 1);
    bar.setValue(1);
    // Moving the bar brings record 2 to the top row.
    EXPECT_EQ(grid.Top(), QStringLiteral("2"));
    EXPECT_EQ(owner.QueryAbsolutePosition(), 0) << "left on the current record, Apple";
    // Position 1, counted from 0, is the second record in the view, Banana.
    owner.GotoAbsolutePosition(1);
    EXPECT_EQ(owner.QueryField(IndexData::ColMain), QStringLiteral("Banana"));
}
