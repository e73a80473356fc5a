/*
 * Tests three lookups over a sorted view of six records. GotoEntry finds the first entry at or
 * after typed headings, GotoLocator finds the first record in view order whose page matches, and
 * EntryPages lists the pages of one entry. Results are record numbers in entry order, and 0 means
 * nothing was found. The fixture builds the database in a temporary directory, adds the rows and
 * opens the view before each test.
 */
#include "commands/search/EntryPages.h"
#include "commands/search/GotoEntry.h"
#include "commands/search/GotoLocator.h"

#include "storage/IndexData.h"
#include "text/Locators.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tav {
namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class GotoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("goto.tvx"));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status));
        m_index = std::make_unique<IndexData>(m_sorting);
        m_index->SetDatabaseName(path);
        // Entered as records 1 to 6. Sorted, birds (6) comes first, then the cats records, then
        // dogs (4).
        const char *rows[][3] = {
            { "cats", "", "5" },
            { "cats", "diet", "12-15" },
            { "cats", "behaviour", "12n" },
            { "dogs", "", "xii" },
            { "cats", "diseases", "3~12" },
            { "birds", "", "2:12" },
        };
        for (const auto &row : rows)
            ASSERT_TRUE(
                m_index->AddEntry(U(row[0]), U(row[1]), QString(), QString(), U(row[2]), status));
        // With the view sorted, lookups follow heading order rather than entry order.
        m_index->SetSortMode(IndexData::Sorted);
        m_index->OpenDynaset(IndexData::View);
    }

    QTemporaryDir m_dir;
    Sorting m_sorting;
    std::unique_ptr<IndexData> m_index;
};

TEST_F(GotoTest, GoesToTheEntryAtOrAfterTheTypedHeadings)
{
    // Matching ignores letter case and accepts a prefix. "zebra" sorts after every main heading,
    // so nothing is found and the result is 0.
    const struct
    {
        const char *line;
        qint32 record;
    } cases[] = {
        { "cats", 1 },
        { "cat", 1 },
        { "cow", 4 }, // the next heading when there is no such entry
        { "cats; di", 2 }, // the first «cats» subheading beginning «di»: diet before diseases
        { "CATS; DIS", 5 },
        { "cats; zz", 5 }, // none: the last «cats» record
        { "zebra", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(
            GotoEntry::Find(*m_index, m_sorting, GotoEntry::SplitHeadings(U(c.line))), c.record);
    }
    // Spaces around the separators are trimmed, and splitting stops at four headings, so the rest
    // ("d;e") stays whole.
    EXPECT_EQ(GotoEntry::SplitHeadings(U("a; b ;c;d;e")),
        QStringList({ U("a"), U("b"), U("c"), U("d;e") }));
}

TEST_F(GotoTest, GoesToTheFirstRecordOfThePageInViewOrder)
{
    Locators locators;
    // With this setup, page 12 can carry a chapter of 3 ("3~12") or a third part of 2 ("2:12"), as
    // the cases below show.
    locators.ConfigureForEntry(U(":"), U("~"), U(":"), U("."));
    const struct
    {
        GotoLocator::Wanted wanted;
        qint32 record;
    } cases[] = {
        { { U("12"), {}, {} }, 6 }, // sorted: birds 2:12 comes first
        { { U("12"), U("3"), {} }, 5 },
        { { U("12"), {}, U("2") }, 6 },
        { { U("12"), U("3"), U("2") }, 0 },
        { { U("0"), {}, {} }, 0 }, // not the roman page
        { { U("x"), {}, {} }, 0 },
        { { U("5"), {}, {} }, 1 },
    };
    // Naming both a chapter and a third part finds nothing, since no page here carries both.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wanted.page.toStdString() + "/" + c.wanted.chapter.toStdString());
        EXPECT_EQ(GotoLocator::Find(*m_index, locators, c.wanted), c.record);
    }
}

TEST_F(GotoTest, ListsThePagesOfOneEntryInSortedOrder)
{
    int status = 0;
    // These become records 7 ("cats", 20), 8 ("Cats", 40) and 9 ("cats" with no page), all with
    // Sub1 "diet".
    const char *rows[][2] = { { "cats", "20" }, { "Cats", "40" }, { "cats", "" } };
    for (const auto &row : rows)
        ASSERT_TRUE(
            m_index->AddEntry(U(row[0]), U("diet"), QString(), QString(), U(row[1]), status));
    m_index->OpenDynaset(IndexData::View);
    // Records 2 (12-15), 7 (20) and 9 (no page) share «cats, diet»; «Cats, diet» is another
    // entry by its stored text.
    const QList<EntryPages::Page> pages = EntryPages::Of(*m_index, 9);
    // The empty page is listed first as "<empty>", then the others in page order, each with the
    // record that holds it.
    EXPECT_EQ(
        pages, QList<EntryPages::Page>({ { U("<empty>"), 9 }, { U("12-15"), 2 }, { U("20"), 7 } }));
    EXPECT_EQ(EntryPages::IndexOf(pages, U("20")), 2);
    // An empty string finds the "<empty>" item. A page not in the list gives -1, and a record that
    // does not exist gives an empty list.
    EXPECT_EQ(EntryPages::IndexOf(pages, QString()), 0);
    EXPECT_EQ(EntryPages::IndexOf(pages, U("5")), -1);
    EXPECT_TRUE(EntryPages::Of(*m_index, 99).isEmpty());
}

} // namespace
} // namespace tav
