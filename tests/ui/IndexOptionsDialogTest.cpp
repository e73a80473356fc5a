// Options > Index Options, File > Page Setup and File > Print draft in the main window:
// every tab's edit reaches the open index's stored style on OK and none on Cancel, a
// sorting change resorts the records, and the draft prints to a PDF file.

#include "MainWindowFixture.h"

#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"
#include "ui/dialogs/options/CrossReferencesPage.h"
#include "ui/dialogs/options/FontsPage.h"
#include "ui/dialogs/options/IndexOptionsDialog.h"
#include "ui/dialogs/options/PageSetupDialog.h"
#include "ui/dialogs/options/SampleView.h"
#include "ui/window/IndexOutputCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// The field of a form row, found by the text of its label.
template <typename Field> Field *FieldOf(QWidget &page, const QString &label)
{
    // Scans every label beneath the page, nested ones included, and takes the first whose text
    // matches exactly, mnemonic ampersand and colon included, and whose buddy is of the asked
    // type. A matching label whose buddy is some other widget type is passed over.
    for (QLabel *caption : page.findChildren<QLabel *>()) {
        if (caption->text() == label) {
            if (auto *field = qobject_cast<Field *>(caption->buddy()))
                return field;
        }
    }
    // Reached when no label matches. The test is marked failed but keeps running, and the caller
    // gets a null pointer.
    ADD_FAILURE() << "no field " << label.toStdString();
    return nullptr;
}

// The box's own text must match exactly, ampersand and spacing included, so a caption such as "
// Com&bine  1, 2, 3  =  1-3" is given with its leading blank and doubled spaces.
QCheckBox *CheckOf(QWidget &page, const QString &caption)
{
    for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
        if (box->text() == caption)
            return box;
    }
    ADD_FAILURE() << "no check box " << caption.toStdString();
    return nullptr;
}

// As the user picks an entry of a list.
void Pick(QComboBox *list, const QString &text)
{
    // An ASSERT in a void helper returns only from Pick, not from the test, so the test's later
    // steps still run after a missing list or entry.
    ASSERT_NE(list, nullptr);
    // findText by default matches the whole entry text, case-sensitively, so the given caption
    // must match the entry exactly, doubled spaces included.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // A combo box emits activated only for user interaction, never for setCurrentIndex, so it is
    // emitted here to make handlers that react to a user's pick run as well.
    Q_EMIT list->activated(index);
}

void Type(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    // Emptying the edit with a Delete key press rather than clear() lets the field's edit signals
    // fire as they would for a user. An empty text leaves the field empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QWidget &Tab(IndexOptionsDialog &dialog, const QString &caption)
{
    // The page is found by its tab caption and made the shown tab, as a user clicking the tab
    // would.
    QWidget *page = dialog.Page(caption);
    EXPECT_NE(page, nullptr) << caption.toStdString();
    dialog.Tabs().setCurrentWidget(page);
    return *page;
}

class IndexOptionsDialogTest : public MainWindowFixture
{
protected:
    IndexSession &Session() { return window->Session(); }

    // The style as the index file holds it.
    IndexStyle StoredStyle()
    {
        // Loads into a fresh style straight from the index database, apart from Session().Style().
        // Comparing the two shows whether OK wrote the edits through to the file.
        IndexStyle stored;
        Configuration store;
        IndexConfiguration(store).Load(
            Session().ViewIndex().DatabaseObject(), stored, Session().Ui());
        return stored;
    }

    QString SortKeyOf(const QString &main)
    {
        // Moves the view's own cursor, leaving it on the match or at the end. The comparison is
        // exact and case-sensitive, so "banana" and "Banana split" are told apart. An empty string
        // means no record has that main heading.
        IndexData &view = Session().ViewIndex();
        for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
            if (view.Main() == main)
                return view.SortKey();
        }
        return {};
    }

    void OpenBook()
    {
        // The last two headings differ only in case and in a blank, which the sort-method test
        // relies on.
        Start({ MakeRecords(u"book.tvx"_s,
            { { u"apple"_s, u"3"_s }, { u"Banana split"_s, u"5"_s }, { u"banana"_s, u"7"_s } }) });
        // Drops the messages from opening the index, so each test counts only those its dialog
        // causes.
        responder.messages.clear();
    }
};

TEST_F(IndexOptionsDialogTest, EveryTabsEditIsStoredOnOk)
{
    OpenBook();
    ASSERT_TRUE(Action(Command::IndexOptions)->isEnabled());
    // The step runs on the dialog while it is shown: it edits the tabs in turn and then accepts.
    responder.steps.push_back([](QDialog &shown) {
        auto &dialog = dynamic_cast<IndexOptionsDialog &>(shown);
        QWidget &sorting = Tab(dialog, u"Sorting"_s);
        QCheckBox *combine = CheckOf(sorting, u"&Combine locators"_s);
        // Combine locators stays disabled until Sort this heading by page is checked.
        EXPECT_FALSE(combine->isEnabled()) << "only while sorting by page";
        CheckOf(sorting, u"Sort this heading by &page"_s)->setChecked(true);
        EXPECT_TRUE(combine->isEnabled());
        combine->setChecked(true);

        QWidget &style = Tab(dialog, u"Style"_s);
        Pick(FieldOf<QComboBox>(style, u"Index &style:"_s), u"Run-on second subheading"_s);
        // Picking a run-on style disables the subheading-levels spin box. The stored level count
        // is then expected to be 2.
        EXPECT_FALSE(FieldOf<QSpinBox>(style, u"Subheading &levels:"_s)->isEnabled());
        Pick(FieldOf<QComboBox>(style, u"&Variant:"_s),
            u"XRefs after subheads  (see also reference)"_s);

        QWidget &fonts = Tab(dialog, u"Fonts"_s);
        Pick(FieldOf<QComboBox>(fonts, u"&Level:"_s), u"Sub1"_s);
        // The indent is set while Level shows Sub1, so it lands on Levels[2]. Switching Level back
        // to Main before checking All caps makes that box apply to Levels[1].
        FieldOf<QDoubleSpinBox>(fonts, u"In&dent:"_s)->setValue(0.2);
        Pick(FieldOf<QComboBox>(fonts, u"&Level:"_s), u"Main"_s);
        CheckOf(fonts, u"All &caps"_s)->setChecked(true);
        // The sample's second line starts with the main heading, so once All caps is checked it
        // already reads "MAIN" before OK.
        const std::vector<SampleLine> &sample = static_cast<FontsPage &>(fonts).Sample().Lines();
        ASSERT_GE(sample.size(), 2u);
        EXPECT_EQ(sample[1].runs[0].text, u"MAIN"_s) << "the sample shows the edit at once";

        QWidget &band = Tab(dialog, u"Header/Footer"_s);
        Type(FieldOf<QLineEdit>(band, u"&Caption:"_s), u"Fruit"_s);

        QWidget &numbering = Tab(dialog, u"Page Numbering"_s);
        FieldOf<QSpinBox>(numbering, u"&Starting page:"_s)->setValue(301);

        QWidget &locators = Tab(dialog, u"Locators"_s);
        // A leader of two blanks is expected back unchanged after OK, so the field is not trimmed.
        Type(FieldOf<QLineEdit>(locators, u"Page reference &leader:"_s), u"  "_s);
        CheckOf(locators, u" Com&bine  1, 2, 3  =  1-3"_s)->setChecked(true);
        // Checking range combining disables Ignore duplicate page references, and that setting is
        // expected to be stored as true.
        EXPECT_FALSE(CheckOf(locators, u"&Ignore duplicate page references"_s)->isEnabled());

        QWidget &xrefs = Tab(dialog, u"Cross-references"_s);
        Pick(FieldOf<QComboBox>(xrefs, u"Cross-references of:"_s), u"Main headings"_s);
        const auto &xrefSample = static_cast<CrossReferencesPage &>(xrefs).Sample().Lines();
        EXPECT_FALSE(xrefSample.empty());

        QWidget &output = Tab(dialog, u"Output Format"_s);
        Pick(FieldOf<QComboBox>(output, u"&Format:"_s), u"HTML"_s);
        // The field takes a tilde followed by a decimal code: "~150" is expected to be stored as
        // the single character whose code is 150.
        Type(FieldOf<QLineEdit>(output, u"En dash:"_s), u"~150"_s);
        // accept() stands for clicking OK and closes the dialog, so trigger() below returns once
        // the step has run.
        dialog.accept();
    });
    Action(Command::IndexOptions)->trigger();
    Settle();

    const IndexStyle stored = StoredStyle();
    // The whole stored style equals the session's, so OK writes every field, not only the edited
    // ones.
    EXPECT_EQ(stored, Session().Style());
    EXPECT_TRUE(stored.SortByPage);
    EXPECT_TRUE(stored.CombineLocators);
    EXPECT_EQ(stored.StyleChoice, StyleRunOnSecondSubheading);
    EXPECT_EQ(stored.StyleVariant, 4);
    EXPECT_EQ(stored.SubheadingLevels, 2);
    EXPECT_EQ(stored.Levels[3].Prefix[0], QString()) << "the cross-reference-aware run-on level";
    EXPECT_EQ(stored.Levels[3].PrefixCond[0], PrefixIsCrossReference);
    EXPECT_EQ(stored.Xrefs[1].SeeAlso.Placement, XrefBottom);
    EXPECT_EQ(stored.Xrefs[1].SeeAlso.Prefix, u" ("_s);
    EXPECT_FLOAT_EQ(stored.Levels[2].Indent, 0.2f);
    EXPECT_FLOAT_EQ(stored.Levels[4].Indent, 0.6f) << "incremental indents";
    EXPECT_FLOAT_EQ(stored.Levels[4].Turnover, 0.7f);
    EXPECT_TRUE(stored.Levels[1].AllCaps);
    EXPECT_EQ(stored.Header.RightCaption, u"Fruit"_s);
    EXPECT_EQ(stored.StartingPage, 301);
    EXPECT_EQ(stored.PageReferenceLeader, u"  "_s);
    EXPECT_TRUE(stored.CombinePages);
    EXPECT_TRUE(stored.IgnoreDuplicatePageRefs);
    EXPECT_EQ(stored.Codes.PresetCode, PresetHtml);
    // Picking the HTML format also sets the user file name to "HTM".
    EXPECT_EQ(stored.Codes.UserFileName, u"HTM"_s);
    EXPECT_EQ(stored.Codes.Endash, QString(QChar(150)));
    EXPECT_TRUE(stored.IndexHasChanged);
    // The resort for the new subheading levels, then the notice about "Bottom" references.
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_TRUE(responder.messages[0].startsWith(u"Notice: The changes you have made"_s));
    EXPECT_TRUE(responder.messages[1].startsWith(
        u"Notice: You have configured one or more of your cross-reference positions to "
        "\"Bottom\"."_s));
}

TEST_F(IndexOptionsDialogTest, CancelChangesNothing)
{
    OpenBook();
    // Both the in-memory and the stored style are taken, so the test shows that neither moves on
    // Cancel.
    const IndexStyle before = Session().Style();
    const IndexStyle storedBefore = StoredStyle();
    responder.steps.push_back([](QDialog &shown) {
        auto &dialog = dynamic_cast<IndexOptionsDialog &>(shown);
        QWidget &sorting = Tab(dialog, u"Sorting"_s);
        Pick(FieldOf<QComboBox>(sorting, u"Sort &method:"_s), u"ASCII"_s);
        QWidget &style = Tab(dialog, u"Style"_s);
        Pick(FieldOf<QComboBox>(style, u"Index &style:"_s), u"Run-on first subheading"_s);
        // reject() stands for Cancel, after a sort method and an index style have been changed.
        dialog.reject();
    });
    Action(Command::IndexOptions)->trigger();
    Settle();
    EXPECT_EQ(Session().Style(), before);
    EXPECT_EQ(StoredStyle(), storedBefore);
    // No resort notice appears, since nothing was applied.
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(IndexOptionsDialogTest, ASortingChangeResortsTheRecords)
{
    OpenBook();
    // The key is taken under the opening sort method, to compare with the key after the resort.
    const QString before = SortKeyOf(u"Banana split"_s);
    responder.steps.push_back([](QDialog &shown) {
        auto &dialog = dynamic_cast<IndexOptionsDialog &>(shown);
        QWidget &sorting = Tab(dialog, u"Sorting"_s);
        Pick(FieldOf<QComboBox>(sorting, u"Sort &method:"_s), u"Letter By Letter (CMS)"_s);
        dialog.accept();
    });
    Action(Command::IndexOptions)->trigger();
    Settle();
    // The picked entry is stored as sort method 3.
    EXPECT_EQ(Session().Style().SortMethod, 3);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(responder.messages[0].startsWith(u"Notice: The changes you have made"_s));
    EXPECT_NE(SortKeyOf(u"Banana split"_s), before) << "letter by letter drops the blank";
    // After the resort, the key of "banana" orders before that of "Banana split".
    EXPECT_LT(SortKeyOf(u"banana"_s), SortKeyOf(u"Banana split"_s));
}

TEST_F(IndexOptionsDialogTest, PageSetupStoresThePageOnOkOnly)
{
    OpenBook();
    // edit(confirm) builds a step that makes the same edits each time. The first run rejects and
    // the second accepts, so only the accepted run may change the style. Tab 0 holds the page size
    // and tab 1 the margins.
    const auto edit = [](bool confirm) {
        return [confirm](QDialog &shown) {
            auto &dialog = dynamic_cast<PageSetupDialog &>(shown);
            QWidget &size = *dialog.Tabs().widget(0);
            // The A4 entry, picked by its caption with the doubled space, is expected as page
            // format 3 with its width and height.
            Pick(FieldOf<QComboBox>(size, u"Predefined Page &Formats"_s), u"A4  8.27 x 11.69 in"_s);
            FieldOf<QSpinBox>(size, u"&Columns:"_s)->setValue(3);
            QWidget &margins = *dialog.Tabs().widget(1);
            FieldOf<QDoubleSpinBox>(margins, u"&Top Margin:"_s)->setValue(1.25);
            confirm ? dialog.accept() : dialog.reject();
        };
    };
    const IndexStyle before = Session().Style();
    responder.steps.push_back(edit(false));
    Action(Command::PageSetup)->trigger();
    Settle();
    EXPECT_EQ(Session().Style(), before);

    responder.steps.push_back(edit(true));
    Action(Command::PageSetup)->trigger();
    Settle();
    const IndexStyle stored = StoredStyle();
    EXPECT_EQ(stored.PageFormat, 3);
    EXPECT_FLOAT_EQ(stored.PageWidth, 8.27f);
    EXPECT_FLOAT_EQ(stored.PageHeight, 11.69f);
    EXPECT_EQ(stored.Columns, 3);
    EXPECT_FLOAT_EQ(stored.TopMargin, 1.25f);
    // An accepted page setup also marks the index as changed.
    EXPECT_TRUE(Session().ViewIndex().IndexHasChanged());
}

TEST_F(IndexOptionsDialogTest, DraftPrintsToAPdfFile)
{
    OpenBook();
    const QString pdf = dir.filePath(u"draft.pdf"_s);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Printing to a PDF file needs no real printer. A false return stops the test at once.
    ASSERT_TRUE(window->OutputCommands().PrintDraftOn(printer));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF-" header. A size above 1000 bytes rules out a near-empty
    // file.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_GT(file.size(), 1000);
}

} // namespace

} // namespace tav::test
