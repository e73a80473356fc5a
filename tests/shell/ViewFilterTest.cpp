/*
 * Tests filtering: the checks and captions of FilterDialog, date parsing in FilterSettings, and
 * ViewFilter applying settings to an open index. FilterSettings holds one treatment for records no
 * criterion matches, Shown or Hidden, plus criteria on marked, deleted, creation date, edit date
 * and creator or editor initials. With Shown, the checked criteria hide the records they match;
 * with Hidden, only matching records are shown. Accepted settings go into the index style and must
 * read back equal through FromStyle.
 */
#include "ViewFixture.h"

#include "shell/FilterDialog.h"
#include "shell/FilterSettings.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ViewFilterTest : public ViewFixture
{
protected:
    // Each call makes a new filter on the fixture's shared session and grid.
    ViewFilter Filter() { return ViewFilter(session, grid); }
};

// Settings with no criterion checked, only the treatment of unfiltered records set.
FilterSettings Unfiltered(int treatment)
{
    FilterSettings settings;
    settings.unfiltered = treatment;
    return settings;
}

// The cases show which check wins when several could fail. A missing date of a pair is reported
// before an invalid one, and an invalid From date is reported before To. Shown with no criteria is
// accepted, while Hidden with none is refused under its own title.
TEST(FilterDialogTest, RefusesIncompleteDatesAndAnEmptyResultInTheOrderOfItsChecks)
{
    FilterSettings created = Unfiltered(FilterSettings::Shown);
    created.created = true;
    created.createdFrom = u"3/1/2024"_s;
    FilterSettings edited = Unfiltered(FilterSettings::Shown);
    edited.edited = true;
    edited.editedFrom = u"2024-02-30"_s;
    edited.editedTo = u"2024-03-01"_s;
    // Copies the settings, applies one change and returns the copy, so cases vary a shared base.
    const auto with = [](FilterSettings settings, auto change) {
        change(settings);
        return settings;
    };
    const struct
    {
        FilterSettings settings;
        QString text;
        QString title;
    } cases[] = {
        { created,
            u"You have enabled filtering according to creation date, but have not provided one "
            u"of the dates. Please provide both dates or uncheck this option."_s,
            u"Notice"_s },
        { with(edited, [](FilterSettings &s) { s.editedTo.clear(); }),
            u"You have enabled filtering according to edit date, but have not provided one of "
            u"the dates. Please provide both dates or uncheck this option."_s,
            u"Notice"_s },
        { with(created, [](FilterSettings &s) { s.createdTo = u"13/1/2024"_s; }),
            u"You have entered an invalid date for 'Date Created To'. Please check and correct "
            u"it."_s,
            u"Notice"_s },
        { with(created,
              [](FilterSettings &s) {
                  // The To date 3/2/24 is valid with a two-digit year, so only the From date is
                  // reported.
                  s.createdFrom = u"soon"_s;
                  s.createdTo = u"3/2/24"_s;
              }),
            u"You have entered an invalid date for 'Date Created From'. Please check and "
            u"correct it."_s,
            u"Notice"_s },
        { edited,
            u"You have entered an invalid date for 'Date Edited From'. Please check and correct "
            u"it."_s,
            u"Notice"_s },
        { with(edited, [](FilterSettings &s) { s.editedFrom = u"2024-02-29"_s; }), {}, {} },
        { Unfiltered(FilterSettings::Hidden),
            u"The filter settings you've made will result in an empty recordset. Please check "
            u"a filter check box or change the status of unfiltered records to \"Shown\""_s,
            u"Filter Settings Error"_s },
        { Unfiltered(FilterSettings::Shown), {}, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // An empty result means the settings would be accepted; it is compared here as empty text
        // and title.
        const auto problem = FilterDialog::Check(c.settings);
        EXPECT_EQ(problem ? problem->text : QString(), c.text);
        EXPECT_EQ(problem ? problem->title : QString(), c.title);
    }
}

TEST(FilterDialogTest, CaptionsFollowTheTreatmentOfUnfilteredRecords)
{
    // The check-box captions swap Hide for Show with the treatment and keep their access keys.
    EXPECT_EQ(FilterDialog::UnfilteredChoices(), (QStringList { u"Shown"_s, u"Hidden"_s }));
    EXPECT_EQ(FilterDialog::CheckBoxCaptions(FilterSettings::Shown),
        (QStringList { u"Hide &Marked Records"_s, u"Hide &Deleted Records"_s,
            u"Hide D&ate Created"_s, u"Hide Da&te Edited"_s, u"Hide &Creator Initials"_s,
            u"Hide &Editor Initials"_s }));
    EXPECT_EQ(
        FilterDialog::CheckBoxCaptions(FilterSettings::Hidden).first(), u"Show &Marked Records"_s);
    EXPECT_EQ(
        FilterDialog::CheckBoxCaptions(FilterSettings::Hidden).last(), u"Show &Editor Initials"_s);
}

TEST(FilterSettingsTest, DatesParseInTheFormsTheDialogAccepts)
{
    // A two-digit year is taken in the current century, worked out here the same way so the case
    // holds in any year.
    const int century = QDate::currentDate().year() / 100 * 100;
    // The cases show year-month-day and month/day/year both accepted, with surrounding spaces
    // ignored. Day-first order, an impossible day, a missing year and empty text all give no date.
    const struct
    {
        QString text;
        QDate date;
    } cases[] = {
        { u"2024-03-31"_s, QDate(2024, 3, 31) },
        { u" 3/31/2024 "_s, QDate(2024, 3, 31) },
        { u"3/1/24"_s, QDate(century + 24, 3, 1) },
        { u"31/3/2024"_s, QDate() },
        { u"2/30/2024"_s, QDate() },
        { u"3/31"_s, QDate() },
        { QString(), QDate() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // value_or turns a refused text into a null QDate, so both outcomes compare directly.
        EXPECT_EQ(FilterSettings::ParseDate(c.text).value_or(QDate()), c.date);
    }
}

TEST_F(ViewFilterTest, EachCriterionHidesOrShowsExactlyTheRecordsItMatches)
{
    // Owner, editor and both dates share one value per record, and the owner also goes into the
    // heading so rows differ.
    const auto record
        = [](bool marked, bool deleted, const QString &owner, const QString &created) {
              TestRecord r = Heading(owner + u" record"_s);
              r.marked = marked;
              r.deleted = deleted;
              r.owner = owner;
              r.editor = owner;
              r.created = created;
              r.edited = created;
              return r;
          };
    Open({ record(true, false, u"AB"_s, u"2023-05-01 10:00:00"_s),
        record(false, false, u"AB"_s, u"2024-01-10 23:59:59"_s),
        record(false, true, u"CD"_s, u"2024-01-31 08:00:00"_s),
        record(true, true, u"CD"_s, u"2024-02-01 00:00:00"_s),
        record(false, false, u"EF"_s, u"2023-12-31 23:59:59"_s) });
    const auto settings = [](int treatment, auto check) {
        FilterSettings s = Unfiltered(treatment);
        check(s);
        return s;
    };
    // The range mixes both accepted date forms and covers whole days. Record 3, at 08:00 on the
    // 31st, falls inside. Record 4, at midnight on February 1, and record 5, late on December 31,
    // fall outside.
    const auto january = [](FilterSettings &s) {
        s.created = true;
        s.createdFrom = u"1/1/2024"_s;
        s.createdTo = u"2024-01-31"_s;
    };
    const struct
    {
        const char *name;
        FilterSettings settings;
        QList<qint32> records;
    } cases[] = {
        { "hide marked",
            settings(FilterSettings::Shown, [](FilterSettings &s) { s.marked = true; }),
            { 2, 3, 5 } },
        { "show marked",
            settings(FilterSettings::Hidden, [](FilterSettings &s) { s.marked = true; }),
            { 1, 4 } },
        { "hide marked and deleted",
            settings(FilterSettings::Shown,
                [](FilterSettings &s) {
                    s.marked = true;
                    s.deleted = true;
                }),
            { 2, 5 } },
        { "show marked or deleted",
            settings(FilterSettings::Hidden,
                [](FilterSettings &s) {
                    s.marked = true;
                    s.deleted = true;
                }),
            { 1, 3, 4 } },
        { "show created in January", settings(FilterSettings::Hidden, january), { 2, 3 } },
        { "hide created in January", settings(FilterSettings::Shown, january), { 1, 4, 5 } },
        { "hide creator, any case",
            settings(FilterSettings::Shown,
                [](FilterSettings &s) {
                    // Initials match regardless of case, so "cd" hides both CD records.
                    s.creator = true;
                    s.creatorInitials = u"cd"_s;
                }),
            { 1, 2, 5 } },
        { "show editor",
            settings(FilterSettings::Hidden,
                [](FilterSettings &s) {
                    s.editor = true;
                    s.editorInitials = u"EF"_s;
                }),
            { 5 } },
        { "cleared", FilterSettings(), { 1, 2, 3, 4, 5 } },
    };
    // The cases run in turn on the same index, each replacing the filter before it. The last case,
    // with default settings, must bring back every record.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Filter().Accept(c.settings));
        EXPECT_EQ(ViewRecords(), c.records);
        // The sorted index is filtered too, down to the same number of rows.
        EXPECT_EQ(SortedRecords().size(), c.records.size());
        EXPECT_EQ(FilterSettings::FromStyle(session.Style()), c.settings);
        // The style's Filtered flag must follow whether the settings are active.
        EXPECT_EQ(session.Style().Filtered, c.settings.Active());
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// When accepted settings would leave no rows, Accept shows a notice, resets both indexes to
// unfiltered and returns false. The group and the grid's current row stay as they were.
TEST_F(ViewFilterTest, FilterThatEmptiesTheViewIsResetToUnfiltered)
{
    Open({ Heading(u"b"_s), Heading(u"a"_s, u"x"_s) });
    // Grouping by the text x keeps only record 2, which is then made current.
    ASSERT_TRUE(ViewModes(session, grid).GroupByText(u"x"_s));
    grid.ShowRecords(2, 2);
    FilterSettings showMarked = Unfiltered(FilterSettings::Hidden);
    showMarked.marked = true;

    EXPECT_FALSE(Filter().Accept(showMarked));
    EXPECT_EQ(TakeMessages(),
        QStringList { u"Notice: Your filter settings result in an empty recordset. TAV Index has "
                      u"reset your index to unfiltered."_s });
    EXPECT_EQ(FilterSettings::FromStyle(session.Style()), FilterSettings());
    EXPECT_FALSE(session.ViewIndex().Filtered());
    EXPECT_FALSE(session.SortedIndex().Filtered());
    // The group stays, and so does the grid's row.
    EXPECT_EQ(ViewRecords(), QList<qint32> { 2 });
    EXPECT_EQ(grid.CurrentRecord(), 2);
}

// Hidden with no criterion fails the dialog's check. One error is shown, and the style's Remaining
// and the view stay as they were.
TEST_F(ViewFilterTest, RefusedSettingsChangeNothing)
{
    Open({ Heading(u"a"_s) });
    EXPECT_FALSE(Filter().Accept(Unfiltered(FilterSettings::Hidden)));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, u"Filter Settings Error"_s);
    EXPECT_EQ(session.Style().Remaining, FilterSettings::Shown);
    EXPECT_EQ(ViewRecords(), QList<qint32> { 1 });
}

// A date filter written straight into the style skips the dialog's checks. Reopening the index
// must drop it without a message.
TEST_F(ViewFilterTest, StoredFilterTheDialogWouldRefuseIsDroppedWhenTheIndexOpens)
{
    Open({ Heading(u"a"_s) });
    session.Style().DateCreated = true;
    session.Style().CreatedFrom = u"yesterday"_s;
    session.Style().CreatedTo = u"1/1/2024"_s;
    files.CloseIndex();
    Reopen();
    EXPECT_FALSE(session.ViewIndex().Filtered());
    EXPECT_FALSE(session.Style().DateCreated);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ViewRecords(), QList<qint32> { 1 });
}

} // namespace
