// The Tools menu's Error Scan and Statistics in the main window: the checks chosen in the
// dialog, the results window leading the grid to each problem's record, and the statistics
// computed over the current view.

#include "MainWindowFixture.h"

#include "checks/ErrorScanMessages.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "storage/RecordStore.h"
#include "ui/dialogs/ErrorScanResultsWindow.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"
#include "ui/window/ReportCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Searches every descendant push button, not only direct children, and returns the first whose
// text equals the caption exactly, mnemonic ampersand included, so callers pass "&Delete" rather
// than "Delete"; it returns nullptr when none matches.
QPushButton *ButtonNamed(QWidget &parent, const QString &caption)
{
    for (QPushButton *button : parent.findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

class MainWindowReportsTest : public MainWindowFixture
{
protected:
    // Reaches the grid widget inside the window's grid pane, which the tests read for the caret's
    // record and column.
    TAVGrid &Grid() { return window->Grid()->Grid(); }
};

TEST_F(MainWindowReportsTest, ProblemsLeadTheGridToTheirRecords)
{
    // Records are numbered in the order given, 1 cats, 2 dogs, 3 mice, 4 owls; records 1 and 4
    // refer to headings that no record has, and record 3's range starts and ends on the same page.
    const QString path = MakeRecords(u"scan.tvx"_s,
        { { u"cats"_s, u"see rodents"_s }, { u"dogs"_s, u"5"_s }, { u"mice"_s, u"12-12"_s },
            { u"owls"_s, u"see voles"_s } });
    Start({ path });
    ASSERT_TRUE(Action(Command::ErrorScan)->isEnabled());
    // The dialog is confirmed with the checks as stored; questionable entries are left out
    // once, which the next scan's dialog remembers.
    responder.steps.push_back([](QDialog &dialog) {
        // Runs on the scan's options dialog; only the box captioned Questionable Entries is
        // changed, so every other check keeps its stored state.
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->text() == u"Questionable Entries"_s)
                box->setChecked(false);
        }
        dialog.accept();
    });
    Action(Command::ErrorScan)->trigger();
    Settle();
    ErrorScanResultsWindow *results = window->Reports().Results();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // With Questionable Entries off, only records 1 and 4 are listed, in record order, and record
    // 3 is left out.
    const ScanProblems listed = results->ListedProblems();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].record, 1);
    EXPECT_EQ(listed[1].record, 4);
    // Showing the results already makes the first problem current, so the grid stands on record 1
    // before any row is chosen.
    EXPECT_EQ(Grid().Current(), u"1"_s);

    auto *list = results->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    // Choosing a row moves the grid to that problem's record, here row 1 to record 4.
    list->setCurrentRow(1);
    EXPECT_EQ(Grid().Current(), u"4"_s);
    // Report lines run parallel to the listed rows; each is the kind's message, a colon and the
    // entry's page text.
    EXPECT_EQ(results->ReportLines().value(1),
        ErrorScanMessages::Message(ErrorScanMessages::MissingTarget) + u": see voles"_s);

    const QString saved = dir.filePath(u"problems.txt"_s);
    ASSERT_TRUE(results->SaveList(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two listed problems give three line breaks in the saved file.
    EXPECT_EQ(file.readAll().count('\n'), 3);
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(results->SaveList(dir.filePath(u"no such folder/problems.txt"_s)));

    // Delete drops the current row, record 4's, and leaves record 1's.
    ButtonNamed(*results, u"&Delete"_s)->click();
    ASSERT_EQ(results->ListedProblems().size(), 1u);
    EXPECT_EQ(results->ListedProblems()[0].record, 1);

    // The second scan, with questionable entries checked again by the dialog as stored.
    responder.steps.push_back([](QDialog &dialog) {
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->text() == u"Questionable Entries"_s) {
                // The box left unchecked by the first scan comes back unchecked, so the dialog
                // stored it.
                EXPECT_FALSE(box->isChecked());
                box->setChecked(true);
            }
        }
        dialog.accept();
    });
    Action(Command::ErrorScan)->trigger();
    Settle();
    ASSERT_NE(window->Reports().Results(), nullptr);
    // The combo box filters the list by kind; its items carry the kind's message number as data,
    // which findData matches.
    auto *kinds = window->Reports().Results()->findChild<QComboBox *>();
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(kinds->findData(int(ErrorScanMessages::ReversedRange)));
    ASSERT_EQ(window->Reports().Results()->ListedProblems().size(), 1u);
    // Record 3's same-page range is the one ReversedRange problem, and filtering to it makes it
    // current.
    EXPECT_EQ(Grid().Current(), u"3"_s);
}

TEST_F(MainWindowReportsTest, ResultsPlaceTheCaretFixAndMergeInOneStepEach)
{
    // Records 1 to 7 in order: 1 is a cross-reference for cats, which record 2 also gives a page;
    // 3 is dogs with no page and 4 a subheading under dogs; 6's page 7 falls inside 5's range 5-9;
    // 7 gives rodents a page.
    const QString path = MakeRecords(u"fixes.tvx"_s,
        { { u"cats"_s, u"see rodents"_s }, { u"cats"_s, u"5"_s }, { u"dogs"_s, QString() },
            { u"dogs"_s, u"12"_s, u"domestic"_s }, { u"mice"_s, u"5-9"_s }, { u"mice"_s, u"7"_s },
            { u"rodents"_s, u"8"_s } });
    Start({ path });
    responder.steps.push_back([](QDialog &dialog) { dialog.accept(); });
    Action(Command::ErrorScan)->trigger();
    Settle();
    ErrorScanResultsWindow *results = window->Reports().Results();
    ASSERT_NE(results, nullptr);
    auto *list = results->findChild<QListWidget *>();
    QPushButton *fix = ButtonNamed(*results, u"&Fix"_s);
    QPushButton *merge = ButtonNamed(*results, u"&Merge"_s);
    ASSERT_TRUE(list && fix && merge);
    // Makes the first listed problem of a kind current and returns true, or returns false when
    // none of that kind is left, which shows a kind has gone after it was dealt with.
    const auto choose = [&](int kind) {
        const ScanProblems listed = results->ListedProblems();
        for (size_t row = 0; row < listed.size(); ++row) {
            if (listed[row].messageNumber == kind) {
                list->setCurrentRow(int(row));
                return true;
            }
        }
        return false;
    };
    // GridCol is a display position; ColOrder turns it into the field number that DataEntryColumns
    // names.
    const auto caretColumn = [&] { return Grid().Columns().ColOrder(Grid().GridCol()); };

    // A questionable locator list leads to the page of its record.
    ASSERT_TRUE(choose(ErrorScanMessages::LocatorInsideRange));
    // The locator problem is shown on record 5, the range, with the caret in the Page column.
    EXPECT_EQ(Grid().Current(), u"5"_s);
    EXPECT_EQ(caretColumn(), DataEntryColumns::Page);
    // Neither button applies to this kind, so both stay disabled.
    EXPECT_FALSE(fix->isEnabled());
    EXPECT_FALSE(merge->isEnabled());

    ASSERT_TRUE(choose(ErrorScanMessages::SeeWithLocators));
    EXPECT_EQ(Grid().Current(), u"1"_s);
    ASSERT_TRUE(fix->isEnabled());
    // The button rewrites record 1's "see" as "see also", keeping the target, and removes that
    // problem while the others stay listed.
    fix->click();
    Settle();
    EXPECT_EQ(window->Session().Records().Read(RecordId(1))->page, u"see also rodents"_s);
    EXPECT_FALSE(choose(ErrorScanMessages::SeeWithLocators));
    EXPECT_TRUE(choose(ErrorScanMessages::LocatorInsideRange));
    // The change is one undo step whose caption counts the records changed; the ampersand is
    // stripped because the action text carries a mnemonic.
    EXPECT_EQ(Action(Command::Undo)->text().remove(u'&'), u"Undo Fix Cross-reference 1 record"_s);

    ASSERT_TRUE(choose(ErrorScanMessages::OrphanedSubheading));
    ASSERT_TRUE(merge->isEnabled());
    // Merging asks for confirmation in a dialog, accepted here.
    responder.steps.push_back([](QDialog &dialog) { dialog.accept(); });
    merge->click();
    Settle();
    EXPECT_FALSE(choose(ErrorScanMessages::OrphanedSubheading));
    EXPECT_TRUE(choose(ErrorScanMessages::LocatorInsideRange));
    EXPECT_EQ(Action(Command::Undo)->text().remove(u'&'), u"Undo Merge Orphan Subheadings"_s);
    // Undoing the merge leaves the earlier cross-reference change as the next undo step, so each
    // button made exactly one step.
    Action(Command::Undo)->trigger();
    Settle();
    EXPECT_EQ(Action(Command::Undo)->text().remove(u'&'), u"Undo Fix Cross-reference 1 record"_s);
}

TEST_F(MainWindowReportsTest, CleanIndexSaysSo)
{
    const QString path = MakeRecords(u"clean.tvx"_s, { { u"cats"_s, u"5"_s } });
    Start({ path });
    // Messages from start-up are cleared so only the scan's own message is compared.
    responder.messages.clear();
    responder.steps.push_back([](QDialog &dialog) { dialog.accept(); });
    Action(Command::ErrorScan)->trigger();
    Settle();
    EXPECT_EQ(responder.messages, QStringList { u"Notice: No errors found."_s });
    // When nothing is found no results window is made, so Results stays null.
    EXPECT_EQ(window->Reports().Results(), nullptr);
}

TEST_F(MainWindowReportsTest, StatisticsAreComputedOverTheView)
{
    // Records are 1 cats at page 5, 2 dogs at 12-20 and 3 mice, a cross-reference to cats.
    const QString path = MakeRecords(u"stats.tvx"_s,
        { { u"cats"_s, u"5"_s }, { u"dogs"_s, u"12-20"_s }, { u"mice"_s, u"see cats"_s } });
    Start({ path });
    ASSERT_TRUE(Action(Command::Statistics)->isEnabled());
    QStringList shown;
    responder.steps.push_back([&shown](QDialog &dialog) {
        // OK runs the statistics inside the same dialog, which then shows its lines under the
        // title Results; the lines are read after the click.
        ButtonNamed(dialog, u"OK"_s)->click();
        for (const auto &line : static_cast<StatisticsDialog &>(dialog).Lines())
            shown.append(line.Text());
        EXPECT_EQ(dialog.windowTitle(), u"Results"_s);
        dialog.accept();
    });
    Action(Command::Statistics)->trigger();
    Settle();
    EXPECT_TRUE(shown.contains(u"Number of Pages Indexed: 16"_s))
        << shown.join(u'\n').toStdString();
    // The range 12-20 is the only locator in the 10 to 99 band, and the expected count there is 2.
    EXPECT_TRUE(shown.contains(u"   References between 10 and 99: 2"_s));
    EXPECT_TRUE(shown.contains(u"Number of Unique Cross-references: 1"_s));
}

TEST_F(MainWindowReportsTest, ProofingReportToRtfIsWrittenBesideTheIndexes)
{
    const QString path = MakeRecords(
        u"proof.tvx"_s, { { u"cats"_s, u"12"_s, u"diet"_s }, { u"dogs"_s, u"30"_s } });
    Start({ path });
    ASSERT_TRUE(Action(Command::ProofingReport)->isEnabled());
    responder.messages.clear();
    responder.steps.push_back([](QDialog &dialog) {
        // Only the RTF output box is changed before the dialog is confirmed.
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->text() == u"Output to RTF file"_s)
                box->setChecked(true);
        }
        dialog.accept();
    });
    Action(Command::ProofingReport)->trigger();
    Settle();
    // Looked for in the fixture's indexes folder under the fixed name Proofing Report.RTF.
    QFile report(QDir(IndexesFolder()).filePath(u"Proofing Report.RTF"_s));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << report.fileName().toStdString();
    const QByteArray rtf = report.readAll();
    // Each record appears as its headings and its page joined by " : ", main heading first.
    EXPECT_TRUE(rtf.contains("cats : diet : 12"));
    EXPECT_TRUE(rtf.contains("dogs : 30"));
    // The fixture's settings name no word processor, which the user is told.
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(
        responder.messages[0].startsWith(u"Notice: No word processor has been specified."_s));
}

TEST_F(MainWindowReportsTest, MergeOrphansIsOneStepAndShowsTheRecordsChanged)
{
    // Record 1 is cats with no page, record 2 its domestic subheading at page 12, and record 3
    // dogs stands apart.
    const QString path = MakeRecords(u"orphans.tvx"_s,
        { { u"cats"_s, QString() }, { u"cats"_s, u"12"_s, u"domestic"_s }, { u"dogs"_s, u"3"_s } });
    Start({ path });
    ASSERT_TRUE(Action(Command::MergeOrphans)->isEnabled());
    responder.messages.clear();
    responder.steps.push_back([](QDialog &dialog) { dialog.accept(); });
    Action(Command::MergeOrphans)->trigger();
    Settle();
    // Only one record counts as modified.
    EXPECT_EQ(responder.messages, QStringList { u"Results: 1 entries were modified."_s });
    // The group of the records changed: the merged one alone.
    EXPECT_EQ(window->Session().ViewIndex().RecordCount(), 1);
    // The subheading has been joined onto the main heading after a comma.
    EXPECT_EQ(window->Session().ViewIndex().Main(), u"cats, domestic"_s);
    ASSERT_TRUE(Action(Command::Undo)->isEnabled());
    // The whole merge is a single undo step.
    EXPECT_EQ(Action(Command::Undo)->text().remove(u'&'), u"Undo Merge Orphan Subheadings"_s);
}

} // namespace

} // namespace tav::test
