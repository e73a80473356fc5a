// The one-click repairs of badly written cross-references offered by the error scan's results.

#include "commands/scanfix/CrossReferenceFix.h"
#include "commands/history/UndoCommand.h"
#include "shell/ShellFixture.h"
#include "storage/IndexData.h"

namespace tav {
namespace {

using namespace test;
using Kind = CrossReferenceFix::Kind;

// Each case gives the kind of repair, the page field as stored, and the text Fixed must return. A
// case whose expected text equals its input checks that the repair leaves a field alone when there
// is nothing to change.
TEST(CrossReferenceFixText, RepairsOnlyWhatIsWrong)
{
    struct Case
    {
        Kind kind;
        const char *page;
        const char *fixed;
    };
    // SeeToSeeAlso puts "also" after the lead word and keeps its case. It leaves "see also" and a
    // plain page number as they are. PlainLead removes formatting codes from the lead words only,
    // whether the closing code comes before or after the space. Codes around the target
    // ("/i1Rattus/i0") stay, and so does a word that merely begins with "see" ("seem").
    const Case cases[] = {
        { Kind::SeeToSeeAlso, "see rodents", "see also rodents" },
        { Kind::SeeToSeeAlso, "See Rodents", "See also Rodents" },
        { Kind::SeeToSeeAlso, "see also rodents", "see also rodents" },
        { Kind::SeeToSeeAlso, "12", "12" },
        { Kind::PlainLead, "/i1see /i0rodents", "see rodents" },
        { Kind::PlainLead, "/i1see/i0 rodents", "see rodents" },
        { Kind::PlainLead, "/U1See also /U0rodents", "See also rodents" },
        { Kind::PlainLead, "/i1see also/i0 /i1Rattus/i0", "see also /i1Rattus/i0" },
        { Kind::PlainLead, "see /i1Rattus/i0", "see /i1Rattus/i0" },
        { Kind::PlainLead, "/i1seem/i0", "/i1seem/i0" },
    };
    for (const Case &c : cases) {
        // The page text goes into the failure message, so a failing case can be told from the
        // others.
        EXPECT_EQ(
            CrossReferenceFix::Fixed(c.kind, QString::fromUtf8(c.page)), QString::fromUtf8(c.fixed))
            << c.page;
    }
}

class CrossReferenceFixTest : public ShellFixture
{
protected:
    // Sets only the main heading and the page; every other field keeps its default.
    static TestRecord Entry(QStringView main, QStringView page)
    {
        TestRecord record;
        record.main = main.toString();
        record.page = page.toString();
        return record;
    }
};

TEST_F(CrossReferenceFixTest, FixIsOneUndoStepOnTheOneRecord)
{
    // Records 1 and 3 are both "see" references and record 2 is a page number. Only record 1 is
    // asked for, so record 3 must come through unchanged.
    const QString path = MakeIndex(QStringLiteral("fix.tvx"),
        { Entry(u"cats", u"see rodents"), Entry(u"cats", u"12"), Entry(u"mice", u"see voles") });
    ASSERT_TRUE(files.OpenIndex(path, true));
    const RecordBatch::Result result
        = CrossReferenceFix::Run(session, RecordId(1), Kind::SeeToSeeAlso);
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.changes.records, std::vector<RecordId> { RecordId(1) });
    // value_or lets a record that cannot be read compare as an empty page instead of reading an
    // empty optional.
    const auto pageOf = [this](int record) {
        return session.Records().Read(RecordId(record)).value_or(IndexRecord {}).page;
    };
    EXPECT_EQ(pageOf(1), QStringLiteral("see also rodents"));
    EXPECT_EQ(pageOf(3), QStringLiteral("see voles"));

    UndoCommand undo(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui);
    // The '&' mnemonic marker is stripped before comparing. The caption names the command and how
    // many records it changed.
    EXPECT_EQ(undo.Caption(UndoCommand::Direction::Undo).remove(u'&'),
        QStringLiteral("Undo Fix Cross-reference 1 record"));
    // A single undo step must restore the old text, which shows the fix was recorded as one step.
    EXPECT_EQ(undo.Run(UndoCommand::Direction::Undo).stepsDone, 1);
    EXPECT_EQ(pageOf(1), QStringLiteral("see rodents"));
}

} // namespace
} // namespace tav
