// The Qt interaction: message boxes with their texts, titles and answers, and the busy
// display with its gauge, Esc hint, cancel flag and the pace at which events run.

#include "DialogResponder.h"

#include "ui/common/QtInteraction.h"
#include "ui/window/MainStatusBar.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// A visible window holding a button and the status bar, with a QtInteraction working on both.
class QtInteractionTest : public ::testing::Test
{
protected:
    // The status bar and button have the window as their parent, so the window deletes them. The
    // members are built in declaration order, so status exists before ui is given it.
    QtInteractionTest()
        : status(new MainStatusBar(&window))
        , button(new QPushButton(u"Go"_s, &window))
        , ui(&window, *status)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(status);
        window.resize(600, 200);
        // The window is shown so that clicks and key presses reach its widgets.
        window.show();
    }

    QWidget window;
    MainStatusBar *status;
    QPushButton *button;
    QtInteraction ui;
};

TEST_F(QtInteractionTest, MessageShowsTextAndTitleAndGivesTheAnswer)
{
    // The responder answers each message box with the given button and records each one as its
    // title, a colon and its text.
    DialogResponder responder(QMessageBox::No);
    Interaction &asked = ui;
    // The message is sent through the Interaction base, and the CR LF line breaks in it come back
    // as plain newlines in the recorded text.
    EXPECT_EQ(asked.Message(u"Delete it?\r\n\r\nSure?"_s, u"Please Confirm"_s,
                  Interaction::Icon::Question, Interaction::Buttons::YesNo),
        Interaction::Answer::No);
    responder.answer = QMessageBox::Yes;
    EXPECT_EQ(asked.Message(u"Again?"_s, u"Please Respond"_s, Interaction::Icon::Question,
                  Interaction::Buttons::YesNo),
        Interaction::Answer::Yes);
    responder.answer = QMessageBox::Ok;
    EXPECT_EQ(asked.Message(u"Done."_s, u"Notice"_s, Interaction::Icon::Information),
        Interaction::Answer::Ok);
    EXPECT_EQ(responder.messages,
        (QStringList { u"Please Confirm: Delete it?\n\nSure?"_s, u"Please Respond: Again?"_s,
            u"Notice: Done."_s }));
}

TEST_F(QtInteractionTest, ChosenItemIsGivenByItsPosition)
{
    DialogResponder responder;
    const QStringList tables { u"Entries"_s, u"Old entries"_s };
    responder.item = u"Old entries"_s;
    // The answer is the chosen item's position in the list. With the item cleared, the responder
    // cancels and the answer is -1.
    EXPECT_EQ(ui.ChooseItem(u"Choose a table"_s, tables), 1);
    responder.item.clear();
    EXPECT_EQ(ui.ChooseItem(u"Choose a table"_s, tables), -1) << "cancelled";
}

TEST_F(QtInteractionTest, BusyDisplayShowsGaugeAndHintAndComesBack)
{
    // A count of 200 shows the gauge; the count of 0 further down shows only the text.
    ui.BeginBusy(u"Generating Index: Phase 1..."_s, 200);
    EXPECT_TRUE(status->GaugeShown());
    EXPECT_EQ(status->StatusText(), u"Generating Index: Phase 1..."_s);
    EXPECT_FALSE(status->CancelHintShown()) << "not before the operation asks for Esc";
    // The first Progress call brings up the Esc hint.
    ui.Progress(50);
    EXPECT_FALSE(ui.CancelRequested());
    EXPECT_TRUE(status->CancelHintShown());
    ui.EndBusy();
    EXPECT_FALSE(status->GaugeShown());
    EXPECT_FALSE(status->CancelHintShown());
    EXPECT_EQ(status->StatusText(), u"Press F1 for help"_s);

    ui.BeginBusy(u"Saving..."_s, 0);
    EXPECT_FALSE(status->GaugeShown()) << "no count, status text only";
    EXPECT_EQ(status->StatusText(), u"Saving..."_s);
    ui.EndBusy();
}

TEST_F(QtInteractionTest, EscapeSetsTheCancelFlagAndOtherInputIsHeldOff)
{
    int clicks = 0;
    // Counts clicks to show whether mouse input reaches the button during a busy operation.
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    ui.BeginBusy(u"Merging..."_s, 10);
    // This click comes while busy and must not reach the button; the Escape after it must set the
    // cancel flag.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(ui.CancelRequested());
    EXPECT_EQ(clicks, 0);
    ui.EndBusy();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    // A new operation starts uncancelled.
    ui.BeginBusy(u"Merging..."_s, 10);
    EXPECT_FALSE(ui.CancelRequested());
    ui.EndBusy();
}

TEST_F(QtInteractionTest, EventsRunAtMostEveryFiftyMilliseconds)
{
    // A loop that reports after every record: the waiting events run once the interval has
    // passed since the operation began, not at every record.
    QElapsedTimer clock;
    clock.start();
    ui.BeginBusy(u"Resorting..."_s, 1000);
    qint64 ranAt = -1;
    // A zero-delay timer fires only when pending events are run, so ranAt records the first time
    // Progress let them run.
    QTimer::singleShot(0, [&] { ranAt = clock.elapsed(); });
    // The five-second bound ends the loop even if events never run; ranAt then stays -1 and the
    // check below fails.
    for (qint64 record = 0; ranAt < 0 && clock.elapsed() < 5000; ++record)
        ui.Progress(record);
    EXPECT_GE(ranAt, QtInteraction::EventInterval);
    ui.EndBusy();
}

} // namespace

} // namespace tav
