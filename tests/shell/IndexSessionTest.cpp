/*
 * Checks that IndexSession::ApplyStyle always announces a style change. It resorts the open index,
 * with one message and one RecordsReplaced signal, only when the sort keys change or a resort is
 * demanded. The cases run in order on one session, so each starts from the style the previous case
 * left.
 */
#include "ShellFixture.h"

#include "generation/IndexStyle.h"
#include "storage/IndexData.h"

#include <functional>

using namespace tav;
using namespace tav::test;

namespace {

class IndexSessionTest : public ShellFixture
{
};

TEST_F(IndexSessionTest, StyleChangeResortsOnlyWhenTheKeysChangeAndIsAnnounced)
{
    const TestRecord apple { QStringLiteral("apple"), QStringLiteral("red"), QString(), QString(),
        QStringLiteral("12"), false, false, QStringLiteral("AB"), QStringLiteral("AB"),
        QStringLiteral("2021-03-04 05:06:07"), QStringLiteral("2021-03-04 05:06:07") };
    const QString path = MakeIndex(QStringLiteral("styled.tvx"), { apple });
    ASSERT_TRUE(files.OpenIndex(path, true));
    // Signal counts build up over all cases, so each case compares against the counts taken just
    // before it.
    int styleChanges = 0;
    int replacements = 0;
    QObject::connect(&session, &IndexSession::StyleChanged, [&styleChanges] { ++styleChanges; });
    QObject::connect(&session, &IndexSession::RecordsReplaced, [&replacements] { ++replacements; });

    struct Case
    {
        const char *change;
        std::function<void(IndexStyle &)> apply;
        IndexSession::Resort when;
        bool resorts;
    } const cases[] = {
        { "the look of the index only",
            [](IndexStyle &style) { style.ShowToolbar = !style.ShowToolbar; },
            IndexSession::Resort::WhenSortingChanged, false },
        { "fewer subheading levels", [](IndexStyle &style) { style.SubheadingLevels = 0; },
            IndexSession::Resort::WhenSortingChanged, true },
        { "nothing, with a resort asked for", [](IndexStyle &) {}, IndexSession::Resort::Always,
            true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // Drops messages left by opening or by the previous case, so the count below belongs to
        // this case alone.
        TakeMessages();
        const int styleChangesBefore = styleChanges;
        const int replacementsBefore = replacements;
        const QString keyBefore = session.ViewIndex().SortKey();
        c.apply(session.Style());
        ASSERT_TRUE(session.ApplyStyle(IndexData::ResortNotice::ConfigurationChanged, c.when));
        EXPECT_EQ(TakeMessages().size(), c.resorts ? 1 : 0);
        EXPECT_EQ(styleChanges, styleChangesBefore + 1);
        EXPECT_EQ(replacements, replacementsBefore + (c.resorts ? 1 : 0));
        session.ViewIndex().MoveFirst();
        // With a single record a resort cannot reorder anything, so the first record is still
        // apple.
        EXPECT_EQ(session.ViewIndex().Main(), QStringLiteral("apple"));
        // Only a resort driven by the keys must change SortKey; with Resort::Always and no change
        // the key can stay as it was.
        if (c.resorts && c.when == IndexSession::Resort::WhenSortingChanged) {
            EXPECT_NE(session.ViewIndex().SortKey(), keyBefore) << "the keys follow the levels";
        }
    }
}

} // namespace
