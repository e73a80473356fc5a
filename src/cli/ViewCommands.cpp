/*
 * Runs the view command. It reads every option first: a filter, a sort mode and at most one group
 * step. It then opens the index and applies them in that order, passing each result to the shell's
 * Require, and finally writes the records of the view as a table. Options builds the parser
 * entries, where valued options carry a value name and the rest are plain flags. GroupStep wraps
 * the chosen group in a closure, so the group is checked before opening but made only after the
 * index is open, the filter is set and the order is chosen.
 */
#include "cli/ViewCommands.h"

#include "cli/CliError.h"
#include "cli/CliShell.h"
#include "cli/CommandContext.h"
#include "cli/RecordCommands.h"
#include "cli/RecordTable.h"
#include "shell/FilterSettings.h"
#include "shell/HeadlessViewWindow.h"
#include "shell/SelectionGroups.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"

#include <QHash>

#include <functional>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString ModeOption = u"mode"_s;
const QString KeysOption = u"keys"_s;
const QString FlagsOption = u"flags"_s;
const QString GroupTextOption = u"group-text"_s;
const QString LevelOption = u"level"_s;
const QString GroupMainOption = u"group-main"_s;
const QString GroupRecordsOption = u"group-records"_s;
const QString GroupLocatorOption = u"group-locator"_s;
const QString ToOption = u"to"_s;
const QString VolumeOption = u"volume"_s;
const QString ChapterOption = u"chapter"_s;
const QString GroupVolumeOption = u"group-volume"_s;
const QString GroupChapterOption = u"group-chapter"_s;
const QString FilterOption = u"filter"_s;
const QString MarkedOption = u"marked"_s;
const QString DeletedOption = u"deleted"_s;
const QString CreatedOption = u"created"_s;
const QString EditedOption = u"edited"_s;
const QString CreatorOption = u"creator"_s;
const QString EditorOption = u"editor"_s;
const QString CreatedFromOption = u"created-from"_s;
const QString CreatedToOption = u"created-to"_s;
const QString EditedFromOption = u"edited-from"_s;
const QString EditedToOption = u"edited-to"_s;

// Valued options pair a name with the value name shown in help, and the six flags take no value.
// Each name must match one that FilterOf, GroupText, GroupStep or View reads.
QList<QCommandLineOption> Options()
{
    QList<QCommandLineOption> options;
    const std::pair<QString, QString> valued[] = {
        { ModeOption, u"V"_s },
        { GroupTextOption, u"T"_s },
        { LevelOption, u"L"_s },
        { GroupMainOption, u"M"_s },
        { GroupRecordsOption, u"N,..."_s },
        { GroupLocatorOption, u"PAGE"_s },
        { ToOption, u"PAGE"_s },
        { VolumeOption, u"V"_s },
        { ChapterOption, u"C"_s },
        { GroupVolumeOption, u"V"_s },
        { GroupChapterOption, u"C"_s },
        { FilterOption, u"WHICH"_s },
        { CreatorOption, u"XYZ"_s },
        { EditorOption, u"XYZ"_s },
        { CreatedFromOption, u"DATE"_s },
        { CreatedToOption, u"DATE"_s },
        { EditedFromOption, u"DATE"_s },
        { EditedToOption, u"DATE"_s },
    };
    for (const auto &[name, value] : valued)
        options.append(QCommandLineOption(name, QString(), value));
    for (const QString &flag :
        { KeysOption, FlagsOption, MarkedOption, DeletedOption, CreatedOption, EditedOption })
        options.append(QCommandLineOption(flag));
    return options;
}

// The filter as the dialog would be filled in from the options.
FilterSettings FilterOf(CommandContext &context)
{
    // Only three words are taken. With clear, a default FilterSettings is returned at once, so any
    // --marked, --creator or date options given with it are ignored. Any other word throws before
    // the index is opened.
    const QString which = context.Value(FilterOption);
    FilterSettings settings;
    if (which == u"clear"_s)
        return settings;
    if (which != u"shown"_s && which != u"hidden"_s)
        throw CliError(u"view: --filter takes shown, hidden or clear, not '"_s + which + u'\'');
    // Only hidden selects Hidden, and shown selects Shown.
    settings.unfiltered = which == u"hidden"_s ? FilterSettings::Hidden : FilterSettings::Shown;
    settings.marked = context.IsSet(MarkedOption);
    settings.deleted = context.IsSet(DeletedOption);
    settings.created = context.IsSet(CreatedOption);
    settings.edited = context.IsSet(EditedOption);
    // Creator and editor are switched on just by their option being given, and the initials are
    // that option's value. The four dates are passed on as typed, unparsed here.
    settings.creator = context.IsSet(CreatorOption);
    settings.editor = context.IsSet(EditorOption);
    settings.creatorInitials = context.Value(CreatorOption);
    settings.editorInitials = context.Value(EditorOption);
    settings.createdFrom = context.Value(CreatedFromOption);
    settings.createdTo = context.Value(CreatedToOption);
    settings.editedFrom = context.Value(EditedFromOption);
    settings.editedTo = context.Value(EditedToOption);
    return settings;
}

// The group text with the prefix of the level --level names.
QString GroupText(CommandContext &context)
{
    // Each level name maps to a prefix put before the text. For example, --group-text Smith
    // --level sub1 gives "s:Smith". Without --level the text is used bare, and an unknown level
    // throws.
    static const QHash<QString, QString> prefixes = { { u"main"_s, u"m:"_s },
        { u"sub1"_s, u"s:"_s }, { u"sub2"_s, u"2:"_s }, { u"sub3"_s, u"3:"_s } };
    const QString text = context.Value(GroupTextOption);
    if (!context.IsSet(LevelOption))
        return text;
    const QString level = context.Value(LevelOption);
    if (!prefixes.contains(level))
        throw CliError(u"view: --level takes main, sub1, sub2 or sub3, not '"_s + level + u'\'');
    return prefixes.value(level) + text;
}

// Parses a comma list such as "3, 17,42" into 3, 17 and 42, trimming each item. Any item that is
// not a whole number above zero fails the whole list, including an empty item from "3,,4" or from
// a trailing comma.
QList<qint32> RecordNumbers(const QString &list)
{
    QList<qint32> records;
    for (const QString &item : list.split(u',')) {
        bool ok = false;
        const qint32 record = item.trimmed().toInt(&ok);
        if (!ok || record <= 0)
            throw CliError(u"view: --group-records takes record numbers separated by commas"_s);
        records.append(record);
    }
    return records;
}

// The group the options ask for, as a step that reports whether it was made; none when no
// group option is given.
std::function<bool()> GroupStep(
    CommandContext &context, IndexSession &session, HeadlessViewWindow &window)
{
    // Each group option that is given adds one closure. Values are read and checked now, while the
    // index is still closed. Session and window are captured by reference, so the closure must run
    // while both still live.
    QList<std::function<bool()>> steps;
    if (context.IsSet(GroupTextOption)) {
        const QString text = GroupText(context);
        steps.append(
            [&session, &window, text] { return ViewModes(session, window).GroupByText(text); });
    }
    if (context.IsSet(GroupMainOption)) {
        const QString main = context.Value(GroupMainOption);
        steps.append(
            [&session, &window, main] { return ViewModes(session, window).GroupOnMain(main); });
    }
    if (context.IsSet(GroupRecordsOption)) {
        const QList<qint32> records = RecordNumbers(context.Value(GroupRecordsOption));
        // The records are selected in the window first, because GroupSelected groups whatever the
        // selection holds.
        steps.append([&session, &window, records] {
            window.SelectRecords(records);
            return SelectionGroups(session, window).GroupSelected();
        });
    }
    if (context.IsSet(GroupLocatorOption)) {
        // The range takes four options, but only --group-locator starts this group; --to, --volume
        // and --chapter only refine it.
        const LocatorRange range { context.Value(GroupLocatorOption), context.Value(ToOption),
            context.Value(VolumeOption), context.Value(ChapterOption) };
        steps.append([&session, &window, range] {
            return SelectionGroups(session, window).GroupByLocator(range);
        });
    }
    // Either option starts a volume and chapter group, so --group-chapter on its own is accepted.
    if (context.IsSet(GroupVolumeOption) || context.IsSet(GroupChapterOption)) {
        const VolumeChapter wanted { context.Value(GroupVolumeOption),
            context.Value(GroupChapterOption) };
        steps.append([&session, &window, wanted] {
            return SelectionGroups(session, window).GroupByVolumeChapter(wanted);
        });
    }
    // Two group options together throw, for example --group-main with --group-records. With none,
    // an empty function is returned, which View tests as false and skips.
    if (steps.size() > 1)
        throw CliError(u"view: give one group at a time"_s);
    return steps.isEmpty() ? std::function<bool()>() : steps.first();
}

} // namespace

QList<CliCommand> ViewCommands::Commands()
{
    return {
        CliCommand { u"view"_s, { u"FILE.tvx"_s }, Options(),
            u"[--filter shown|hidden|clear [--marked] [--deleted] [--created --created-from D "
            u"--created-to D] [--edited --edited-from D --edited-to D] [--creator XYZ] "
            u"[--editor XYZ]] [--mode entered|sorted|page] [--group-text T [--level "
            u"main|sub1|sub2|sub3] | --group-main M | --group-records N,... | --group-locator "
            u"PAGE [--to PAGE] [--volume V] [--chapter C] | --group-volume V [--group-chapter C]] "
            u"[--keys] [--flags]"_s,
            u"sets the filter, the order and a group as the program does, keeps them with the "
            u"index and lists the records of the view"_s,
            &ViewCommands::View },
    };
}

void ViewCommands::View(CommandContext &context)
{
    // The shell provides the session. The window is headless and holds the selection and view
    // state that the view objects work on.
    CliShell shell(context);
    IndexSession &session = shell.Session();
    HeadlessViewWindow window;
    // Every option is read before the index changes, so a mistyped one changes nothing.
    const std::optional<FilterSettings> filter
        = context.IsSet(FilterOption) ? std::optional(FilterOf(context)) : std::nullopt;
    // The mode word is turned into a sort mode by SortModeOf before the index opens, like the
    // other options.
    std::optional<int> mode;
    if (context.IsSet(ModeOption))
        mode = CommandContext::SortModeOf(context.Value(ModeOption));
    const std::function<bool()> group = GroupStep(context, session, window);

    // The steps run in a fixed order: open, filter, mode, then group. The group is therefore made
    // after the filter and the order are set.
    shell.Open(context.Positional(0));
    if (filter)
        shell.Require(ViewFilter(session, window).Accept(*filter));
    if (mode)
        shell.Require(ViewModes(session, window).SetViewMode(*mode));
    if (group)
        shell.Require(group());
    // The listing is of the session's view index once all the steps have run; --keys and --flags
    // add their columns.
    RecordTable::Write(session.ViewIndex(), context.Out(),
        { context.IsSet(KeysOption), context.IsSet(FlagsOption) });
}

} // namespace tav
