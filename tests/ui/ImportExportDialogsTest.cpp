// File > Import and File > Export in the window: the mapping step with its preview, the
// import's progress and Cancel inside the dialog, one undo step, the choice of keeping what
// a stopped import read, and the export's options; selected records dragged out of the grid
// as a word processor's index fields.

#include "MainWindowFixture.h"

#include "exchange/ExportOptions.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "ui/dialogs/exchange/ExportOptionsDialog.h"
#include "ui/dialogs/exchange/ImportMappingDialog.h"
#include "ui/window/RecordDragOut.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Lets the window's events run whenever the work asks for the cancel flag, as the program's
// own interaction does.
class EventsInteraction : public RecordingInteraction
{
public:
    // Processing events here lets the Cancel click and single-shot timers reach the dialog while
    // the work runs on the same thread, the only time the progress test's timer can fire.
    bool CancelRequested() override
    {
        QCoreApplication::processEvents();
        return RecordingInteraction::CancelRequested();
    }
};

// Returns the full path of the written file in the temporary folder.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Collects the combo box's texts in order so a whole list can be compared at once.
QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Matches buttons by text with "&" mnemonics removed, so "&OK" matches "OK"; returns null when no
// button matches.
QPushButton *Button(QDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text().remove(u'&') == text)
            return button;
    }
    return nullptr;
}

class ImportExportDialogsTest : public MainWindowFixture
{
protected:
    // Renders each stored record as its main text and page joined by " : ", in the order
    // StoredRecords gives them.
    QStringList Stored()
    {
        return StoredRecords(
            [](IndexData &reader) { return reader.Main() + u" : "_s + reader.Page(); });
    }
};

} // namespace

// The header line also holds names; the second row quotes a comma, and the third row's doubled
// quote reads as one quote.
TEST_F(ImportExportDialogsTest, MappingFollowsTheLayoutAndNamesAndShowsTheFirstRows)
{
    const QString path = Write(dir, u"sheet.csv"_s,
        "Page,Topic,Subtopic\r\n12,\"cats, wild\",diet\r\n\"x\"\"i\",dogs,\r\n");
    EventsInteraction ui;
    std::optional<ImportRequest> ran;
    // The callback only keeps the request, so no import runs.
    ImportMappingDialog dialog(ImportFileType::Text, path, ui,
        [&ran](const ImportRequest &request, Interaction &) { ran = request; });
    auto *main = dialog.findChild<QComboBox *>(u"main"_s);
    auto *page = dialog.findChild<QComboBox *>(u"page"_s);
    auto *names = dialog.findChild<QCheckBox *>(u"names"_s);
    auto *contents = dialog.findChild<QCheckBox *>(u"contents"_s);
    auto *preview = dialog.findChild<QTableWidget *>(u"preview"_s);
    ASSERT_TRUE(main && page && names && contents && preview);
    // Without names the fields are offered by position; the default guesses put main on field 1
    // and page on field 3.
    EXPECT_EQ(
        Items(main), (QStringList { u"(not mapped)"_s, u"Field 1"_s, u"Field 2"_s, u"Field 3"_s }));
    EXPECT_EQ(main->currentIndex(), 1);
    EXPECT_EQ(page->currentIndex(), 3);
    EXPECT_EQ(preview->rowCount(), 3);

    // Once the first line gives names, contents is forced on and locked. The combos then take the
    // names, and main and page follow Topic and Page to their columns. The preview drops the
    // header line, leaving two rows.
    names->setChecked(true);
    EXPECT_TRUE(contents->isChecked());
    EXPECT_FALSE(contents->isEnabled());
    EXPECT_EQ(
        Items(main), (QStringList { u"(not mapped)"_s, u"Page"_s, u"Topic"_s, u"Subtopic"_s }));
    EXPECT_EQ(main->currentText(), u"Topic"_s);
    EXPECT_EQ(page->currentText(), u"Page"_s);
    ASSERT_EQ(preview->rowCount(), 2);
    EXPECT_EQ(preview->item(0, 1)->text(), u"cats, wild"_s);
    EXPECT_EQ(preview->item(1, 0)->text(), u"x\"i"_s);

    dialog.findChild<QComboBox *>(u"delimiter"_s)->setCurrentText(u"Tab"_s);
    // A tab delimiter finds no tabs, so each line reads as one field and the list holds only "(not
    // mapped)" and that field.
    EXPECT_EQ(main->count(), 2) << "a tab-separated reading sees one field a line";
    dialog.findChild<QComboBox *>(u"delimiter"_s)->setCurrentText(u","_s);

    dialog.show();
    Button(dialog, u"OK"_s)->click();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(ran->firstLineHasNames);
    EXPECT_EQ(ran->format.delimiter, u","_s);
    // Comparing with the columns above: the first entry is Topic's column, 2, the second
    // Subtopic's, 3, and the last Page's, 1; 0 marks a target left unmapped.
    EXPECT_EQ(ran->mapping->fields, (std::array<int, 6> { 2, 3, 0, 0, 0, 1 }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ImportExportDialogsTest, ProgressShowsOftenAndCancelStopsTheWorkAtOnce)
{
    const QString path = Write(dir, u"long.csv"_s, "a,1\n");
    EventsInteraction ui;
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    qint64 stoppedAt = -1;
    QList<qint64> shownAt;
    // Uncancelled, the work would take 100000 steps of at least 200 microseconds, over 20 seconds;
    // Cancel is clicked after 1.2 seconds.
    ImportMappingDialog dialog(
        ImportFileType::Text, path, ui, [&](const ImportRequest &, Interaction &progress) {
            progress.BeginBusy(u"Importing..."_s, 100000);
            for (qint64 step = 1; step <= 100000; ++step) {
                if (progress.CancelRequested())
                    break;
                progress.Progress(step);
                QThread::usleep(200);
            }
            stoppedAt = clock.elapsed();
            progress.EndBusy();
        });
    auto *gauge = dialog.findChild<QProgressBar *>(u"gauge"_s);
    auto *counter = dialog.findChild<QLabel *>(u"counter"_s);
    ASSERT_TRUE(gauge && counter);
    // Records when each gauge move happens, measured from the OK click.
    QObject::connect(gauge, &QProgressBar::valueChanged, [&] { shownAt.append(clock.elapsed()); });
    QPushButton *cancel = Button(dialog, u"Cancel"_s);
    QTimer::singleShot(1200, [&] {
        clickedAt = clock.elapsed();
        cancel->click();
    });
    dialog.show();
    clock.start();
    Button(dialog, u"OK"_s)->click();

    ASSERT_GE(clickedAt, 0);
    // The stop must follow the click within half a second.
    EXPECT_LT(stoppedAt - clickedAt, 500);
    EXPECT_TRUE(counter->text().startsWith(u"Importing record: "_s))
        << counter->text().toStdString();
    ASSERT_GE(shownAt.size(), 4);
    // Checks every gap between successive gauge moves except the gap to the final one.
    for (qsizetype i = 1; i + 1 < shownAt.size(); ++i)
        EXPECT_LT(shownAt[i] - shownAt[i - 1], 250) << "the gauge moves at least 4 times a second";
}

// A clean import is undone as one step. A file that fails part way asks whether to keep the
// records read before the failure.
TEST_F(ImportExportDialogsTest, ImportIsOneUndoStepAndAStoppedOneKeepsWhatTheUserChooses)
{
    Start({ MakeIndex(u"import.tvx"_s, { u"alpha"_s }) });
    const QString good = Write(dir, u"good.csv"_s, "\"cats, wild\",12\r\ndogs,xi\r\n");
    // The responder answers the file dialog with this path, then clicks OK in the mapping dialog.
    responder.files.push_back(good);
    responder.steps.push_back([](QDialog &dialog) { Button(dialog, u"OK"_s)->click(); });
    Action(Command::Import)->trigger();
    Settle();
    EXPECT_EQ(Stored(), (QStringList { u"alpha : 1"_s, u"cats, wild : 12"_s, u"dogs : xi"_s }));
    EXPECT_TRUE(responder.messages.contains(u"Notice: Import Complete."_s));
    QAction *undo = Action(Command::Undo);
    // The undo label counts the imported records, here two.
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Import 2 records"_s);
    undo->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha : 1"_s }));

    // A quote left open on line 3: the first two records were read before the import stopped.
    const QString bad = Write(dir, u"bad.csv"_s, "a,1\nb,2\n\"c,3\nd,4\n");
    // With No, the two records read are discarded; with Yes, they are kept. Each round reports one
    // reading error and one stopped notice.
    for (const QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
        responder.messages.clear();
        responder.answer = answer;
        responder.files.push_back(bad);
        responder.steps.push_back([](QDialog &dialog) { Button(dialog, u"OK"_s)->click(); });
        Action(Command::Import)->trigger();
        Settle();
        // The reading error names the line (as does the failure that ends the import).
        const QStringList readErrors = responder.messages.filter(u"Import Error"_s);
        ASSERT_EQ(readErrors.size(), 1) << responder.messages.join(u'\n').toStdString();
        EXPECT_TRUE(readErrors[0].contains(u"Line 3: the quoted field"_s));
        EXPECT_EQ(responder.messages.filter(u"stopped after 2 records"_s).size(), 1);
    }
    EXPECT_EQ(Stored(), (QStringList { u"alpha : 1"_s, u"a : 1"_s, u"b : 2"_s }))
        << "No left nothing; Yes kept the records read";
}

TEST_F(ImportExportDialogsTest, ARefusedImportIntoANewIndexLeavesNoFileBehind)
{
    Start();
    const QString empty = Write(dir, u"empty.csv"_s, "");
    const QString index = IndexesFolder() + u"/fresh.tvx"_s;
    // The second file answers the prompt for a new index file, which the empty import must not
    // leave behind.
    responder.files = { empty, index };
    responder.steps.push_back([](QDialog &dialog) { Button(dialog, u"OK"_s)->click(); });
    Action(Command::Import)->trigger();
    Settle();
    EXPECT_TRUE(
        responder.messages.contains(u"Notice: The file you are trying to import is empty."_s))
        << responder.messages.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(index));
    EXPECT_FALSE(window->Session().IsOpen());
}

TEST_F(ImportExportDialogsTest, ExportOptionsFollowTheFormatChosen)
{
    // Starts from a ";" delimiter with quotes off.
    ExportOptionsDialog dialog(ExportOptions::FromSettings(false, u";"_s, false, false));
    auto *format = dialog.findChild<QComboBox *>(u"format"_s);
    auto *quotes = dialog.findChild<QCheckBox *>(u"quotes"_s);
    auto *delimiter = dialog.findChild<QComboBox *>(u"delimiter"_s);
    EXPECT_EQ(delimiter->currentText(), u";"_s);
    EXPECT_FALSE(quotes->isChecked());
    // The Cindex format forces Tab and disables the quotes option.
    format->setCurrentIndex(int(ExportOptions::Format::Cindex));
    EXPECT_EQ(delimiter->currentText(), u"Tab"_s);
    EXPECT_FALSE(quotes->isEnabled());
    // Going back to Text turns quotes on and sets "," as the delimiter.
    format->setCurrentIndex(int(ExportOptions::Format::Text));
    EXPECT_TRUE(quotes->isChecked());
    EXPECT_EQ(dialog.Options().layout.delimiter, u","_s);
}

TEST_F(ImportExportDialogsTest, DraggedRecordsTravelAsHiddenIndexFieldsInSelectionOrder)
{
    Start({ MakeRecords(u"drag.tvx"_s,
        { { u"cats"_s, u"12-15"_s, u"diet"_s }, { u"Ωmega"_s, u"see felines"_s } }) });
    IndexSession &session = window->Session();
    // Ids are given as 2, 1, 99; record 99 does not exist.
    const std::unique_ptr<QMimeData> data(
        RecordDragOut(session.Records(), session.SortingRules(), false)
            .Data({ u"2"_s, u"1"_s, u"99"_s }));
    EXPECT_EQ(QString::fromLatin1(data->data(u"text/rtf"_s)),
        u"{\\rtf {\\v {\\xe \\u937?mega{\\txe {\\i See }{felines}}}"
        "{\\xe cats\\:diet{\\rxe {TAV0001}}}}}"_s)
        << "a record that is gone is left out";
    // Both RTF MIME types carry the same bytes.
    EXPECT_EQ(data->data(u"application/rtf"_s), data->data(u"text/rtf"_s));
}

} // namespace tav::test
