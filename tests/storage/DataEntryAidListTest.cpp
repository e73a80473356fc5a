/*
 * Tests DataEntryAidList, a list opened on a Database for one Kind, through Add, Remove, Replace,
 * Columns and Rows. Add, Remove and Replace return an empty string when they succeed and a message
 * when they refuse. Rows gives each entry as a list of column texts. Each test gets a fresh
 * database file in its own temporary directory, so no list sees rows left by another test.
 */
#include "storage/DataEntryAidList.h"

#include "storage/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::Literals::StringLiterals;
using Kind = DataEntryAidList::Kind;

class DataEntryAidListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::Create(dir.filePath(u"aids.tvx"_s));
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

TEST_F(DataEntryAidListTest, AutoCompleteKeepsTextsThatDifferInCaseApart)
{
    DataEntryAidList list(*db, Kind::AutoComplete);
    EXPECT_EQ(list.Columns(), (QStringList { u"Text"_s, u"Frequency"_s, u"Last Use"_s }));
    // Add matches texts case-sensitively, so "smith" becomes a second entry beside "Smith", while
    // a second "Smith" is refused.
    EXPECT_EQ(list.Add(u"Smith"_s), QString());
    EXPECT_EQ(list.Add(u"smith"_s), QString());
    EXPECT_EQ(list.Add(u"Smith"_s), u"\"Smith\" is in the list already"_s);
    // Two spaces are refused with the 1-to-255 message, so they count as no characters at all.
    EXPECT_EQ(list.Add(u"  "_s), u"the text must hold 1 to 255 characters"_s);
    EXPECT_EQ(list.Rows().size(), 2);
    // Column 1 is Frequency, and the first row reads 1 after the refused duplicate.
    EXPECT_EQ(list.Rows()[0].value(1), u"1"_s);
    // Remove matches case-sensitively as well, so "SMITH" finds neither entry.
    EXPECT_EQ(list.Remove(u"SMITH"_s), u"\"SMITH\" is not in the list"_s);
    EXPECT_EQ(list.Remove(u"smith"_s), QString());
    EXPECT_EQ(list.Rows().size(), 1);
}

TEST_F(DataEntryAidListTest, ReplaceChecksEveryRowBeforeItChangesTheList)
{
    // A refusal names the first bad row by its 1-based line number. The fourth case shows
    // AutoEntry refusing "cats" after "Cats", so its duplicate check ignores case, unlike
    // AutoComplete's Add.
    struct Case
    {
        Kind kind;
        QList<QStringList> rows;
        QString refusal; // empty: the rows replace the list
    } const cases[] = {
        { Kind::AutoComplete,
            { { u"cats"_s, u"4"_s, u"2024-05-31 14:30:00"_s }, { u"dogs"_s, u"x"_s } },
            u"line 2: the frequency is not a number"_s },
        { Kind::AutoComplete, { { u"cats"_s, u"4"_s, u"31/05/2024"_s } },
            u"line 1: the last use is not a date such as 2024-05-31 14:30:00"_s },
        { Kind::AutoComplete, { { u"dogs"_s, u"2"_s, u"2024-05-31 14:30:00"_s } }, {} },
        { Kind::AutoEntry, { { u"Cats"_s, u"1"_s, u", "_s }, { u"cats"_s } },
            u"line 2: \"cats\" is in the list already"_s },
        { Kind::AutoEntry, { { u"Cats"_s, u"2"_s } },
            u"line 1: the action is 0 (duplicate and swap) or 1 (duplicate, swap and promote)"_s },
        { Kind::AutoEntry, { { u"Cats"_s, u"1"_s, u";"_s } },
            u"line 1: the promote joiner is a space or a comma and a space"_s },
        { Kind::AutoEntry, { { u"Cats"_s, u"1"_s, u", "_s }, { u"Dogs"_s } }, {} },
    };
    // Each kind starts with one row, "before". A refused Replace must leave that row in place, and
    // an accepted one must drop it.
    for (const Kind kind : { Kind::AutoComplete, Kind::AutoEntry })
        ASSERT_EQ(DataEntryAidList(*db, kind).Add(u"before"_s), QString());
    for (const Case &c : cases) {
        // The refusal text labels each case in failure output. Accepted cases show an empty trace.
        SCOPED_TRACE(c.refusal.toStdString());
        DataEntryAidList list(*db, c.kind);
        const QList<QStringList> before = list.Rows();
        EXPECT_EQ(list.Replace(c.rows), c.refusal);
        if (c.refusal.isEmpty()) {
            QList<QStringList> expected = c.rows;
            // An AutoEntry row given only its text is stored with action 0 and a single-space
            // joiner, so the expected second row gains those two columns.
            if (c.kind == Kind::AutoEntry)
                expected[1] << u"0"_s << u" "_s;
            EXPECT_EQ(list.Rows(), expected);
        } else {
            EXPECT_EQ(list.Rows(), before);
        }
    }
}

} // namespace
} // namespace tav
