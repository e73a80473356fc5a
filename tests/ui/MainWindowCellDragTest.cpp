// Dragging a cell's contents onto another cell of the main window's grid: a copy onto another
// row or the new-record row, a swap within the row, each one step Undo takes back.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = DataEntryColumns;

class MainWindowCellDragTest : public MainWindowFixture
{
protected:
    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // Main | Sub1 of every record as stored, in record order.
    QStringList Stored()
    {
        return StoredRecords(
            [](IndexData &reader) { return reader.Main() + u" | "_s + reader.Sub1(); });
    }

    QPoint CellPoint(int row, int col)
    {
        return QPoint(Grid().Columns().ScreenLeft(col) + 5, Grid().Metrics().RowTop(row) + 2);
    }

    void Mouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *surface = Grid().viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(surface, &event);
    }

    void Drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {})
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }

    QString UndoCaption() { return Action(Command::Undo)->text().remove(u'&'); }
};

TEST_F(MainWindowCellDragTest, ADropCopiesOrSwapsAndUndoTakesItBack)
{
    Start({ MakeIndex(u"drag.tvx"_s, { u"alpha"_s, u"beta"_s }) });
    responder.messages.clear();
    const QStringList before { u"alpha | "_s, u"beta | "_s };

    Drag(CellPoint(1, C::Main), CellPoint(2, C::Sub1));
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"beta | alpha"_s }));
    EXPECT_EQ(Grid().Current(), u"2"_s) << "the target becomes current";
    EXPECT_EQ(UndoCaption(), u"Undo Copy Cell 1 record"_s);
    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), before);

    Drag(CellPoint(2, C::Main), CellPoint(2, C::Sub1));
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u" | beta"_s }));
    EXPECT_EQ(UndoCaption(), u"Undo Swap Cells 1 record"_s);
    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), before);

    // With Ctrl a drop within the row copies.
    Drag(CellPoint(1, C::Main), CellPoint(1, C::Sub1), Qt::ControlModifier);
    EXPECT_EQ(Stored(), (QStringList { u"alpha | alpha"_s, u"beta | "_s }));
    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), before);

    // On the new-record row the text becomes a record of its own.
    ASSERT_EQ(Grid().NewRecordRow(), 3);
    Drag(CellPoint(2, C::Main), CellPoint(3, C::Sub1));
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"beta | "_s, u" | beta"_s }));
    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(responder.messages.isEmpty());
}

} // namespace
} // namespace tav::test
