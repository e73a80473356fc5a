/*
 * Tests copying an index's style, translations, acronyms, AutoEntry table, AutoComplete table and
 * word list into a template file, and reading them back into another index. SetUp gives a source
 * scratch index a custom style, two translations, one acronym, one AutoEntry_60 row and one word,
 * then exports it to style.tpl. It also gives the target its own acronym and Hours 5, so each test
 * can tell replaced data from kept data. Tests import with or without questions and read the
 * results back through Rows, AutoEntryRows and StoredStyle. The recording Ui captures the
 * questions, messages and file dialogs.
 */
#include "exchange/IndexTemplate.h"

#include "exchange/ScratchIndex.h"
#include "exchange/TestText.h"
#include "generation/IndexConfiguration.h"
#include "storage/AcronymData.h"
#include "storage/Configuration.h"
#include "storage/Database.h"
#include "storage/IndexWordList.h"
#include "storage/TranslationData.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::Q;
using tav::test::ScratchIndex;

namespace {

// Lists every row of a list table in the index file at path as "key=value", for example
// "St.=Saint". Record order gives the order the rows were stored in, not an order the table would
// sort them into. That is how the translation check sees the order the template wrote them in.
template <typename Table> QStringList Rows(const QString &path)
{
    Table table;
    table.SetDatabaseName(path);
    table.SetSortMode(ListTable::RecordOrder);
    QStringList rows;
    for (table.MoveFirst(); !table.EndOfFile(); table.MoveNext())
        rows.append(table.Fields(ListTable::KeyField).toString() + u'='
            + table.Fields(ListTable::ValueField).toString());
    return rows;
}

// Returns "(no table)" when AutoEntry_60 is absent, so a test can tell an index the import never
// touched from one with an empty table. Otherwise each row comes back as Heading=Action, for
// example "cats=1".
QStringList AutoEntryRows(Database &db)
{
    if (!db.TableExists(QStringLiteral("AutoEntry_60")))
        return { QStringLiteral("(no table)") };
    Statement rows = db.Prepare(QStringLiteral("SELECT Heading, Action FROM AutoEntry_60"));
    QStringList result;
    while (rows.Step())
        result.append(rows.Text(0) + u'=' + rows.Text(1));
    return result;
}

// Loads the style saved in the index database into a fresh IndexStyle. Tests use it to check what
// import stored, not just the in-memory Style() object.
IndexStyle StoredStyle(ScratchIndex &scratch)
{
    IndexStyle style;
    Configuration store;
    IndexConfiguration(store).Load(scratch.Index().DatabaseObject(), style, scratch.Ui());
    return style;
}

// Index A with a style, lists and an AutoEntry row, exported to a template; index B with
// lists of its own and an elapsed time.
class IndexTemplateTest : public ::testing::Test
{
protected:
    // The export must come after all source lists are filled, because the template only holds what
    // exists at that moment. The target's "eu" acronym and Hours 5 are set after the export and
    // only on the target, so a test can see whether import overwrote them.
    void SetUp() override
    {
        source.Style().VolumeSeparator = QStringLiteral("|");
        source.Style().Hours = 7;
        TranslationData translations;
        translations.SetDatabaseName(source.Path());
        translations.NewEntry(Q("St."), Q("Saint"));
        translations.NewEntry(Q("Dr."), Q("Doctor"));
        AcronymData acronyms;
        acronyms.SetDatabaseName(source.Path());
        acronyms.NewEntry(Q("un"), Q("United Nations"));
        Database &db = *source.Index().DatabaseObject();
        // The PromoteChar column is created but never read back. Only Heading and Action are
        // compared.
        db.Execute(Q("CREATE TABLE AutoEntry_60 (Heading TEXT PRIMARY KEY, Action INTEGER, "
                     "PromoteChar TEXT)"));
        db.Execute(Q("INSERT INTO AutoEntry_60 VALUES ('cats', 1, ', ')"));
        IndexWordList(db).Add(Q("Zanzibar"));
        templatePath = source.FilePath(Q("style.tpl"));
        ASSERT_TRUE(IndexTemplate::Export(
            source.Index().DatabaseObject(), source.Style(), templatePath, QString(), source.Ui()));

        AcronymData own;
        own.SetDatabaseName(target.Path());
        own.NewEntry(Q("eu"), Q("European Union"));
        target.Style().Hours = 5;
    }

    // ask chooses whether the user is asked about each optional list. A test may point
    // templatePath at another file before calling this.
    bool Import(bool ask)
    {
        return IndexTemplate::Import(target.Index().DatabaseObject(), target.Style(), templatePath,
            QString(), ask, target.Ui());
    }

    ScratchIndex source;
    ScratchIndex target;
    QString templatePath;
};

} // namespace

// Three No answers decline the acronyms, AutoEntry and AutoComplete, and the questions come in
// that order. The style and the translations are still imported without asking.
TEST_F(IndexTemplateTest, AnsweringNoChangesOnlyTheStyleAndTheTranslations)
{
    const QByteArray templateBytes = source.ReadFile(Q("style.tpl"));
    target.Ui().scriptedAnswers
        = { Interaction::Answer::No, Interaction::Answer::No, Interaction::Answer::No };
    ASSERT_TRUE(Import(true));
    QStringList questions;
    for (const auto &message : target.Ui().messages) {
        EXPECT_EQ(message.title, Q("Please Respond"));
        questions.append(message.text);
    }
    EXPECT_EQ(questions,
        QStringList({ Q("Import Acronyms? Choosing Yes will erase any existing Acronyms."),
            Q("Import AutoEntry information?"), Q("Import AutoComplete information?") }));
    EXPECT_EQ(target.Style().VolumeSeparator, Q("|"));
    // Hours keeps the target's 5, not the source's 7, both in memory and in the stored style, so
    // import does not take Hours from the template.
    EXPECT_EQ(target.Style().Hours, 5);
    const IndexStyle stored = StoredStyle(target);
    EXPECT_EQ(stored.VolumeSeparator, Q("|"));
    EXPECT_EQ(stored.Hours, 5);
    // Exported in sorted order.
    EXPECT_EQ(
        Rows<TranslationData>(target.Path()), QStringList({ Q("Dr.=Doctor"), Q("St.=Saint") }));
    EXPECT_EQ(Rows<AcronymData>(target.Path()), QStringList { Q("eu=European Union") });
    // AutoEntry was declined, so no AutoEntry_60 table was created in the target.
    EXPECT_EQ(AutoEntryRows(*target.Index().DatabaseObject()), QStringList { Q("(no table)") });
    // The source is only read.
    EXPECT_EQ(source.ReadFile(Q("style.tpl")), templateBytes);
}

// Without questions nothing is shown, and the target's own "eu" acronym is erased in favour of the
// template's "un".
TEST_F(IndexTemplateTest, WithoutQuestionsEveryListIsReplaced)
{
    ASSERT_TRUE(Import(false));
    EXPECT_TRUE(target.Ui().messages.isEmpty());
    EXPECT_EQ(Rows<AcronymData>(target.Path()), QStringList { Q("un=United Nations") });
    Database &db = *target.Index().DatabaseObject();
    EXPECT_EQ(AutoEntryRows(db), QStringList { Q("cats=1") });
    EXPECT_TRUE(db.TableExists(Q("AutoComplete_60")));
}

// The word already in the target stays, and the template's Zanzibar is added next to it rather
// than replacing the list.
TEST_F(IndexTemplateTest, TheTemplatesWordsJoinThoseTheIndexTakesAsCorrect)
{
    IndexWordList words(*target.Index().DatabaseObject());
    words.Add(Q("Aardvark"));
    ASSERT_TRUE(Import(false));
    EXPECT_EQ(words.Words(), QStringList({ Q("Aardvark"), Q("Zanzibar") }));
}

// The inner scope closes the template database before the second export. The Leftover table is
// gone afterwards, so export rebuilds the file instead of updating it.
TEST_F(IndexTemplateTest, ExportingOverATemplateReplacesItWhole)
{
    {
        const auto old = Database::Open(templatePath);
        old->Execute(Q("CREATE TABLE Leftover (x)"));
    }
    ASSERT_TRUE(IndexTemplate::Export(
        source.Index().DatabaseObject(), source.Style(), templatePath, QString(), source.Ui()));
    const auto replaced = Database::Open(templatePath, Database::ReadOnly);
    EXPECT_FALSE(replaced->TableExists(Q("Leftover")));
    EXPECT_TRUE(replaced->TableExists(Q("AutoComplete_60")));
    EXPECT_TRUE(source.Ui().messages.isEmpty());
}

// Importing from the index's own file fails. With an empty path, one file dialog opens in the
// given folder; the recorded Ui makes no choice, so import fails and shows no message. Exporting
// onto the source index's own file also fails.
TEST_F(IndexTemplateTest, TheIndexItselfAndNoChoiceImportNothing)
{
    EXPECT_FALSE(IndexTemplate::Import(target.Index().DatabaseObject(), target.Style(),
        target.Path(), QString(), true, target.Ui()));
    EXPECT_FALSE(IndexTemplate::Import(target.Index().DatabaseObject(), target.Style(), QString(),
        Q("/templates"), true, target.Ui()));
    ASSERT_EQ(target.Ui().dialogs.size(), 1);
    EXPECT_EQ(target.Ui().dialogs.first().title, Q("Select The Index Configuration Template"));
    EXPECT_EQ(target.Ui().dialogs.first().folder, Q("/templates"));
    EXPECT_TRUE(target.Ui().messages.isEmpty());
    EXPECT_FALSE(IndexTemplate::Export(
        source.Index().DatabaseObject(), source.Style(), source.Path(), QString(), source.Ui()));
}

// The file is plain text, not a database, yet import still returns true. It reports one message
// for each of the four lists, in a fixed order, and leaves the target's VolumeSeparator ":" and
// "eu" acronym unchanged.
TEST_F(IndexTemplateTest, AnUnreadableSourceReportsEveryPartAndKeepsTheStyle)
{
    templatePath = target.WriteFile(Q("broken.tpl"), "not a database");
    ASSERT_TRUE(Import(false));
    QStringList texts;
    for (const auto &message : target.Ui().messages)
        texts.append(message.text);
    EXPECT_EQ(texts,
        QStringList({ Q("Translation Table information could not be imported."),
            Q("Acronym information could not be imported."),
            Q("AutoEntry information could not be imported."),
            Q("AutoComplete information could not be imported.") }));
    EXPECT_EQ(target.Style().VolumeSeparator, Q(":"));
    EXPECT_EQ(Rows<AcronymData>(target.Path()), QStringList { Q("eu=European Union") });
}

// ImportDefault returns false while the folder has no file named DefaultTemplateName. Once the
// exported template is renamed to that name it imports without questions: messages stay empty and
// the acronyms are replaced.
TEST_F(IndexTemplateTest, NewIndexesTakeTheDefaultTemplateWhenThereIsOne)
{
    const QString folder = source.FilePath(QString());
    EXPECT_FALSE(IndexTemplate::ImportDefault(
        target.Index().DatabaseObject(), target.Style(), folder, target.Ui()));
    ASSERT_TRUE(QFile::rename(templatePath, source.FilePath(IndexTemplate::DefaultTemplateName)));
    EXPECT_TRUE(IndexTemplate::ImportDefault(
        target.Index().DatabaseObject(), target.Style(), folder, target.Ui()));
    EXPECT_EQ(target.Style().VolumeSeparator, Q("|"));
    EXPECT_EQ(Rows<AcronymData>(target.Path()), QStringList { Q("un=United Nations") });
    EXPECT_TRUE(target.Ui().messages.isEmpty());
}
