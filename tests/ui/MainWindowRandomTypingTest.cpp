// Random typing through the real window's grid: letters, the formatting keys, Esc, Tab,
// Enter, row moves, view switches and commits in a seeded order. Nothing may crash (the
// suite runs under the address sanitizer), and no record may be left empty.
//
// The run is short in the suite; TAV_TYPING_STEPS and TAV_TYPING_SEED run it longer or
// with other orders when hunting a fault.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QTest>

#include <array>
#include <random>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

int EnvironmentNumber(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

class MainWindowRandomTypingTest : public MainWindowFixture
{
protected:
    TAVGrid &Grid() { return window->Grid()->Grid(); }
    // Keys go to the open edit box, or to the grid while none is open.
    QWidget *KeyTarget()
    {
        TAVGrid &grid = Grid();
        return grid.Editing() ? static_cast<QWidget *>(grid.findChild<TAVTextBox *>()) : &grid;
    }

    // One random step; what it did is written into the trace for a failure's report.
    void Step(std::mt19937 &random, QString &trace)
    {
        static const std::array<Qt::Key, 9> Keys { Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
            Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_F2 };
        static const std::array<Qt::Key, 3> FormattingKeys { Qt::Key_I, Qt::Key_B, Qt::Key_U };
        static const std::array<Command, 3> Views { Command::AsEntered, Command::Sorted,
            Command::PageOrdered };
        static const QString Letters = u"abcxyz 12-"_s;
        const auto pick = [&random](auto size) {
            return std::uniform_int_distribution<int>(0, int(size) - 1)(random);
        };
        const int kind = pick(20);
        if (kind < 8) {
            const int count = 1 + pick(4);
            for (int i = 0; i < count; ++i) {
                const QChar letter = Letters[pick(Letters.size())];
                QTest::keyClick(KeyTarget(), letter.toLatin1());
                trace += letter;
            }
        } else if (kind < 11) {
            const Qt::Key key = FormattingKeys[size_t(pick(FormattingKeys.size()))];
            QTest::keyClick(KeyTarget(), key, Qt::ControlModifier);
            trace += u"<C-"_s + QChar(char16_t(key)) + u'>';
        } else if (kind < 18) {
            const Qt::Key key = Keys[size_t(pick(Keys.size()))];
            QTest::keyClick(KeyTarget(), key);
            trace += u"<"_s + QString::number(int(key), 16) + u'>';
        } else if (kind == 18) {
            const Command view = Views[size_t(pick(Views.size()))];
            Action(view)->trigger();
            trace += u"<view "_s + QString::number(int(view)) + u'>';
        } else {
            window->CommitGrid();
            trace += u"<commit>"_s;
        }
    }
};

} // namespace

TEST_F(MainWindowRandomTypingTest, NothingCrashesAndNoRecordIsLeftEmpty)
{
    const int seed = EnvironmentNumber("TAV_TYPING_SEED", 21);
    const int steps = EnvironmentNumber("TAV_TYPING_STEPS", 400);
    Start({ MakeIndex(u"random.tvx"_s, { u"Apples"_s, u"Pears"_s, u"Plums"_s }) });
    ASSERT_NE(window->Grid(), nullptr);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    QString trace;
    for (int step = 0; step < steps; ++step) {
        Step(random, trace);
        if (step % 50 == 0)
            Settle();
    }
    window->CommitGrid();
    Settle();
    SCOPED_TRACE(u"seed %1: "_s.arg(seed).toStdString() + trace.right(400).toStdString());

    IndexData &view = window->Session().ViewIndex();
    int records = 0;
    for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
        ++records;
        const QString texts = view.Main() + view.Sub1() + view.Sub2() + view.Sub3() + view.Page();
        EXPECT_FALSE(texts.isEmpty()) << "record " << view.Record() << " is empty";
    }
    EXPECT_GE(records, 3);
}

} // namespace tav::test
