/*
 * Tests TranslationData, the text-to-translation table whose list Sorting applies before it builds
 * sort keys. Each test gets a new database file in a temporary folder. Rows go in through
 * NewEntry, which enforces the duplicate rule and raises AppError, or through Type, which edits a
 * blank row as the grid does. Rows() walks the cursor, so results follow the current sort mode.
 */
#include "storage/TranslationData.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace tav;

namespace {

class TranslationDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("index.tvx"));
        // Database::Create makes the file first, and SetDatabaseName then opens the translations
        // on that same path.
        database = Database::Create(path);
        translations.SetDatabaseName(path);
    }

    // Uses NewEntry, so a repeated text raises AppError and ends the loop.
    void Add(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        for (const auto &[text, translation] : rows)
            translations.NewEntry(QString::fromUtf8(text), QString::fromUtf8(translation));
    }

    // Every row in cursor order as "text=translation".
    QStringList Rows()
    {
        QStringList rows;
        // Walks the cursor itself, so rows come out in the current sort mode and the cursor is
        // left at the end.
        for (translations.MoveFirst(); !translations.EndOfFile(); translations.MoveNext())
            rows.append(translations.Text() + u'=' + translations.Translation());
        return rows;
    }

    // Adds a row the way the options grid does, without the duplicate rule.
    void Type(const QString &text, const QString &translation)
    {
        translations.AppendBlank();
        translations.SetText(text);
        translations.SetTranslation(translation);
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> database;
    TranslationData translations;
};

} // namespace

TEST_F(TranslationDataTest, OpensInEntryOrderOnItsOwnTable)
{
    EXPECT_TRUE(database->TableExists(QStringLiteral("Translations_60")));
    EXPECT_EQ(TranslationData::TableName, QStringLiteral("Translations_60"));
    EXPECT_EQ(translations.FieldName(ListTable::KeyField), QStringLiteral("Text"));
    EXPECT_EQ(translations.FieldName(ListTable::ValueField), QStringLiteral("Translation"));
    EXPECT_EQ(translations.SortMode(), ListTable::RecordOrder);

    Add({ { "St.", "Saint" }, { "&", "and" }, { "a", "x" } });
    EXPECT_EQ(Rows(),
        (QStringList {
            QStringLiteral("St.=Saint"), QStringLiteral("&=and"), QStringLiteral("a=x") }));
    // Key order does not put capitals first: "&" comes before "a", and "a" comes before "St.".
    translations.SetSortMode(ListTable::KeyOrder);
    EXPECT_EQ(Rows(),
        (QStringList {
            QStringLiteral("&=and"), QStringLiteral("a=x"), QStringLiteral("St.=Saint") }));
}

TEST_F(TranslationDataTest, TextsMayDifferInLetterCaseOnly)
{
    Add({ { "St.", "Saint" } });
    struct Case
    {
        QString text;
        int raised;
    };
    // A new text is refused only when the first row matched without regard to case is exactly
    // equal, which is why "ST." passes at the end. Texts of 255 characters go in, while 256 and
    // longer fail with AppendFailed rather than being cut.
    const Case cases[] = {
        { QStringLiteral("st."), 0 }, { QStringLiteral("St."), Errors::DuplicateAcronym },
        // The first row found without regard to case is "St."; the exact "st." is later.
        { QStringLiteral("st."), Errors::DuplicateAcronym }, { QStringLiteral("ST."), 0 },
        { QString(255, u'x'), 0 }, { QString(256, u'y'), Errors::AppendFailed },
        { QString(100000, u'z'), Errors::AppendFailed },
        { QString(1, QChar(0xD800)), 0 }, // a lone surrogate half is stored, not fatal
    };
    // Starts at 1 for the "St." added above and grows only when no error is raised.
    int rows = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.left(10).toStdString());
        std::optional<AppError> error;
        try {
            translations.NewEntry(c.text, QStringLiteral("t"));
        } catch (const AppError &raised) {
            error = raised;
        }
        EXPECT_EQ(error ? error->Code() : 0, c.raised);
        if (error) {
            EXPECT_EQ(error->Source(), QStringLiteral("TranslationData"));
        } else {
            ++rows;
        }
        EXPECT_EQ(translations.RecordCount(), rows);
    }
}

TEST_F(TranslationDataTest, TranslationListKeepsEntryOrderForTheSortKeys)
{
    Add({ { "&", "and" }, { "and", "und" } });
    translations.AppendBlank(); // an incomplete row the grid left behind
    translations.SetSortMode(ListTable::KeyOrder);
    // The list keeps entry order whatever the sort mode, and it includes the blank row, giving
    // three entries. Sorting applies the translations in that order.
    const QList<Translation> list = translations.TranslationList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].text, QStringLiteral("&"));
    EXPECT_EQ(list[1].translation, QStringLiteral("und"));

    // Applied in the order entered, "&" becomes "and" and then "und".
    Sorting sorting;
    SortSettings settings = sorting.Settings();
    settings.translations = list;
    sorting.SetSettings(settings);
    // "A & B" becomes "A and B" by the first entry, then "A und B" by the second. Its key equals
    // the key of "a und b", so translation runs before key building and letter case does not
    // change the key.
    EXPECT_EQ(sorting.HandleTranslations(QStringLiteral("A & B")), QStringLiteral("A und B"));
    EXPECT_EQ(sorting.MakeSortKey(QStringLiteral("A & B"), {}, {}, {}, {}),
        sorting.MakeSortKey(QStringLiteral("a und b"), {}, {}, {}, {}));
}

TEST_F(TranslationDataTest, FindByTextTreatsQuotesAndWildcardsAsText)
{
    Add({ { "O'Brien", "Obrien" }, { "100x", "x" }, { "100%", "percent" }, { "a'", "q" } });
    const struct
    {
        const char *comparison;
        const char *value;
        const char *found;
    } cases[] = {
        { "=", "o'brien", "Obrien" },
        { "=", "100%", "percent" },
        { "=", "100_", nullptr },
        { "=", "A'", "q" },
        { "=", "a''", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        translations.MoveFirst();
        EXPECT_EQ(translations.TRNFindBySortKey(
                      QString::fromUtf8(c.comparison), QString::fromUtf8(c.value)),
            c.found != nullptr);
        if (c.found) {
            EXPECT_EQ(translations.Translation(), QString::fromUtf8(c.found));
        }
    }
}

TEST_F(TranslationDataTest, ImportAndExportKeepCaseVariantsAndReportErrors)
{
    const QString in = dir.filePath(QStringLiteral("in.trn"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A tab separates text from translation and CRLF ends each line. The third line repeats "St."
    // exactly, while "st." differs only in case. The fourth line's text is a single backslash.
    file.write("St.\tSaint\r\nst.\tstreet\r\nSt.\tagain\r\n\\\t<backslash>\r\n");
    file.close();
    // A refused row makes Import return the negated error code instead of a count, yet the other
    // rows are still stored.
    EXPECT_EQ(translations.Import(in), -Errors::DuplicateAcronym);
    EXPECT_EQ(Rows(),
        (QStringList { QStringLiteral("St.=Saint"), QStringLiteral("st.=street"),
            QStringLiteral("\\=<backslash>") }));

    const QString out = dir.filePath(QStringLiteral("out.trn"));
    ASSERT_TRUE(translations.Export(out));
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Export writes the same tab and CRLF layout, in entry order, without the refused repeat.
    EXPECT_EQ(written.readAll(), QByteArray("St.\tSaint\r\nst.\tstreet\r\n\\\t<backslash>\r\n"));

    test::RecordingInteraction ui;
    // A positive value is reported as a count and a negative one as the general import-error
    // message.
    translations.ReportImport(3, ui);
    translations.ReportImport(-Errors::DuplicateAcronym, ui);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("3 translations were imported."));
    EXPECT_EQ(ui.messages[1].text,
        QStringLiteral("Errors occured during importing of the translations. Please check the "
                       "translations for accuracy."));
}

TEST_F(TranslationDataTest, DuplicateCleanUpComparesExactly)
{
    test::RecordingInteraction ui;
    Add({ { "St.", "Saint" }, { "st.", "street" } });
    // Rows that differ only in case are not duplicates, so the first clean-up finds nothing and
    // asks nothing.
    EXPECT_TRUE(translations.RemoveDuplicates(ui));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Case variants sort together; the exact repeat is still found among them.
    Type(QStringLiteral("St."), QStringLiteral("Sankt"));
    Type(QStringLiteral("st."), QStringLiteral("Strasse"));
    // The scripted Ok answers the confirmation, so the listed repeats are deleted.
    ui.scriptedAnswers = { Interaction::Answer::Ok };
    EXPECT_TRUE(translations.RemoveDuplicates(ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
        QStringLiteral("The following translations are duplicates and will be deleted. Click OK "
                       "to delete them. Click Cancel to edit your translations.\r\n\r\n"
                       "St. = Sankt\r\nst. = Strasse\r\n"));
    // Afterwards the table is back in entry order, and the earlier row of each exact pair is the
    // one kept.
    EXPECT_EQ(translations.SortMode(), ListTable::RecordOrder);
    EXPECT_EQ(Rows(), (QStringList { QStringLiteral("St.=Saint"), QStringLiteral("st.=street") }));
}

TEST_F(TranslationDataTest, CompressDeletesIncompleteRows)
{
    // Three incomplete rows are made: one with an empty translation, one with an empty text, and
    // one fully blank. Compress deletes all three.
    Add({ { "&", "and" }, { "#", "" } });
    Type(QString(), QStringLiteral("orphan"));
    translations.AppendBlank();
    translations.Compress();
    EXPECT_EQ(Rows(), QStringList { QStringLiteral("&=and") });
}
