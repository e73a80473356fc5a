#include "ViewFixture.h"

#include "shell/EntryRun.h"
#include "shell/ViewModes.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class EntryRunTest : public ViewFixture
{
};

TEST_F(EntryRunTest, RunHoldsTheAdjacentRecordsWithExactlyTheSameHeadings)
{
    // Records 1 and 5 differ from the others only in case, so their keys are the same: in
    // the sorted view record 1 is the first record with the key, but no part of the run.
    Open({ Heading(u"Cats"_s, u"fleas"_s, {}, {}, u"2"_s),
        Heading(u"cats"_s, u"fleas"_s, {}, {}, u"3"_s),
        Heading(u"cats"_s, u"fleas"_s, {}, {}, u"4"_s),
        Heading(u"cats"_s, u"fleas"_s, {}, {}, u"5"_s),
        Heading(u"cats"_s, u"Fleas"_s, {}, {}, u"10"_s),
        Heading(u"cats"_s, u"ticks"_s, {}, {}, u"1"_s), Heading(u"dogs"_s, {}, {}, {}, u"1"_s),
        Heading(u"cats"_s, u"fleas"_s, {}, {}, u"9"_s) });
    const struct
    {
        int viewMode;
        qint32 current;
        int levels;
        QStringList run;
    } cases[] = {
        // Sorted: 1, 2, 3, 4, 8, 5, 6, 7.
        { ViewModes::Sorted, 3, EntryRun::Entry, { u"2"_s, u"3"_s, u"4"_s, u"8"_s } },
        { ViewModes::Sorted, 1, EntryRun::Entry, { u"1"_s } },
        { ViewModes::Sorted, 8, 1, { u"2"_s, u"3"_s, u"4"_s, u"8"_s, u"5"_s, u"6"_s } },
        { ViewModes::Sorted, 5, 2, { u"5"_s } },
        { ViewModes::Sorted, 6, 2, { u"6"_s } },
        // As entered, only the neighbours in record order belong together.
        { ViewModes::AsEntered, 3, EntryRun::Entry, { u"2"_s, u"3"_s, u"4"_s } },
        { ViewModes::AsEntered, 8, EntryRun::Entry, { u"8"_s } },
        { ViewModes::AsEntered, 6, 1, { u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << "mode " << c.viewMode << ", record " << c.current << ", levels " << c.levels);
        ASSERT_TRUE(ViewModes(session, grid).SetViewMode(c.viewMode));
        IndexData &view = session.ViewIndex();
        ASSERT_TRUE(view.FindRecord(c.current));
        EXPECT_EQ(EntryRun::Around(view, c.levels), c.run);
        EXPECT_EQ(view.CursorRecord(), c.current);
    }
}

} // namespace
