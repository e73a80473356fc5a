/*
 * Runs the find, replace, goto and groups commands. SettingsOf turns the shared options into
 * SearchSettings, and OpenView opens the index in the order that --view asks for. Find lists the
 * matching records as a table and writes their count to stderr; Replace plans every replacement
 * and then applies them all. Groups lists the named groups of the index style, redefines one of
 * them, or shows the records that one matches. Goto prints the record number that an entry or a
 * locator search lands on.
 */
#include "cli/SearchCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "cli/RecordTable.h"
#include "cli/TabularWriter.h"
#include "commands/search/FindReplace.h"
#include "commands/search/GotoEntry.h"
#include "commands/search/GotoLocator.h"
#include "commands/search/NamedGroupSearch.h"
#include "shell/NamedGroups.h"
#include "storage/IndexData.h"
#include "text/FormatCoverage.h"

#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace tav {

namespace {

const QString PatternsOption = QStringLiteral("patterns");
const QString RegexOption = QStringLiteral("regex");
const QString MatchCaseOption = QStringLiteral("match-case");
const QString MaintainCaseOption = QStringLiteral("maintain-case");
const QString WholeFieldOption = QStringLiteral("whole-field");
const QString FieldsOption = QStringLiteral("fields");
const QString FormatOption = QStringLiteral("format");
const QString ViewOption = QStringLiteral("view");
const QString EntryOption = QStringLiteral("entry");
const QString LocatorOption = QStringLiteral("locator");
const QString ChapterOption = QStringLiteral("chapter");
const QString VolumeOption = QStringLiteral("volume");

// The options that find and replace share; Commands adds --maintain-case and --whole-field for
// replace.
QList<QCommandLineOption> SearchOptions()
{
    return { QCommandLineOption(PatternsOption), QCommandLineOption(RegexOption),
        QCommandLineOption(MatchCaseOption),
        QCommandLineOption(FieldsOption, QString(), QStringLiteral("F")),
        QCommandLineOption(FormatOption, QString(), QStringLiteral("F")),
        QCommandLineOption(ViewOption, QString(), QStringLiteral("V")) };
}

const QString SearchSynopsis = QStringLiteral("[--patterns|--regex] [--match-case] "
                                              "[--fields main,sub1,sub2,sub3,page] "
                                              "[--format bold,italic,...] "
                                              "[--view entered|sorted|page]");

// The fields' names in --fields lists, in the order the records hold them.
const QStringList &FieldNames()
{
    // Same order as the columns from ColMain to ColPage, since FieldsOf turns a name's position
    // into a column by adding it to ColMain.
    static const QStringList names = { QStringLiteral("main"), QStringLiteral("sub1"),
        QStringLiteral("sub2"), QStringLiteral("sub3"), QStringLiteral("page") };
    return names;
}

// The fields named in a --fields list, in the order the records hold them.
std::vector<int> FieldsOf(const QString &list)
{
    // Names are trimmed and matched without regard to case, and repeats fold together in the set.
    // The result follows the records' column order, not the typed order: "page,Main,main" gives
    // ColMain then ColPage.
    const QStringList &names = FieldNames();
    QSet<int> chosen;
    for (const QString &name : list.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype index = names.indexOf(name.trimmed().toLower());
        if (index < 0)
            throw CliError(
                QStringLiteral("unknown field '%1': use main, sub1, sub2, sub3 or page").arg(name));
        chosen.insert(IndexData::ColMain + static_cast<int>(index));
    }
    std::vector<int> fields;
    for (int field = IndexData::ColMain; field <= IndexData::ColPage; ++field) {
        if (chosen.contains(field))
            fields.push_back(field);
    }
    return fields;
}

// The format code letters of a --format list of format names.
QString FormatsOf(const QString &list)
{
    // A name's position in Names picks the letter at the same position in Letters. The letters
    // keep the typed order, and an empty list gives no letters.
    const QStringList &names = FormatCoverage::Names();
    QString letters;
    for (const QString &name : list.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype index = names.indexOf(name.trimmed().toLower());
        if (index < 0)
            throw CliError(QStringLiteral("unknown format '%1': use %2")
                               .arg(name, names.join(QStringLiteral(", "))));
        letters += FormatCoverage::Letters().at(index);
    }
    return letters;
}

// The view the search walks, opened in the order asked for.
IndexData &OpenView(CommandContext &context)
{
    // The view name is parsed before the index is opened, so a bad name fails first.
    const int sortMode = CommandContext::SortModeOf(context.Value(ViewOption));
    IndexData &index = context.OpenIndex(context.Positional(0));
    index.SetSortMode(sortMode);
    index.OpenDynaset(IndexData::View);
    return index;
}

void WriteCountLine(const QString &line)
{
    // The count goes to stderr, so stdout holds only the table.
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
}

} // namespace

QList<CliCommand> SearchCommands::Commands()
{
    // Replace takes the search options plus the two that only replacing uses.
    QList<QCommandLineOption> replaceOptions = SearchOptions();
    replaceOptions << QCommandLineOption(MaintainCaseOption)
                   << QCommandLineOption(WholeFieldOption);
    return {
        CliCommand { QStringLiteral("find"), { QStringLiteral("FILE.tvx"), QStringLiteral("TEXT") },
            SearchOptions(), SearchSynopsis,
            QStringLiteral("list the records with a field that matches TEXT, as records does"),
            &SearchCommands::Find },
        CliCommand { QStringLiteral("replace"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("TEXT"), QStringLiteral("WITH") },
            replaceOptions, SearchSynopsis + QStringLiteral(" [--maintain-case] [--whole-field]"),
            QStringLiteral("replace every match of TEXT by WITH as one undo step"),
            &SearchCommands::Replace },
        CliCommand { QStringLiteral("goto"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(EntryOption, QString(), QStringLiteral("M")),
                QCommandLineOption(LocatorOption, QString(), QStringLiteral("PAGE")),
                QCommandLineOption(ChapterOption, QString(), QStringLiteral("C")),
                QCommandLineOption(VolumeOption, QString(), QStringLiteral("V")),
                QCommandLineOption(ViewOption, QString(), QStringLiteral("V")) },
            QStringLiteral("--entry \"Main[; Sub1...]\" | --locator PAGE [--chapter C] "
                           "[--volume V] [--view entered|sorted|page]"),
            QStringLiteral("print the record number Go to Entry or Go to Locator lands on"),
            &SearchCommands::Goto },
        CliCommand { QStringLiteral("groups"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("list|set|show"), QStringLiteral("N"),
                QStringLiteral("NAME"), QStringLiteral("PATTERN") },
            { QCommandLineOption(FieldsOption, QString(), QStringLiteral("F")),
                QCommandLineOption(ViewOption, QString(), QStringLiteral("V")) },
            QStringLiteral("[--fields main,sub1,sub2,sub3,page] [--view entered|sorted|page]"),
            QStringLiteral("list the nine named groups, set one (N NAME PATTERN) or show the "
                           "records of one (N), as records does"),
            &SearchCommands::Groups, 3 },
    };
}

SearchSettings SearchCommands::SettingsOf(CommandContext &context)
{
    // Choosing both matching modes is refused. With neither option, the mode stays at the
    // SearchSettings default.
    if (context.IsSet(PatternsOption) && context.IsSet(RegexOption))
        throw CliError(QStringLiteral("--patterns and --regex cannot be used together"));
    SearchSettings settings;
    // Positional 1 is the search text for both find and replace.
    settings.findWhat = context.Positional(1);
    if (context.IsSet(PatternsOption))
        settings.mode = PatternMatching::Mode::Patterns;
    else if (context.IsSet(RegexOption))
        settings.mode = PatternMatching::Mode::RegularExpression;
    settings.matchCase = context.IsSet(MatchCaseOption);
    // The field list is used only when the option is given; otherwise the default fields stay. A
    // list that names nothing, such as "--fields ,", throws.
    if (context.IsSet(FieldsOption)) {
        settings.fields = FieldsOf(context.Value(FieldsOption));
        if (settings.fields.empty())
            throw CliError(QStringLiteral("--fields names no field"));
    }
    settings.formats = FormatsOf(context.Value(FormatOption));
    return settings;
}

void SearchCommands::Find(CommandContext &context)
{
    const SearchSettings settings = SettingsOf(context);
    IndexData &index = OpenView(context);
    FindReplace finder(index, context.Ui());
    finder.SetSettings(settings);
    // A bad search text is reported before any record is searched.
    if (const QString error = finder.SearchTextError(); !error.isEmpty())
        throw CliError(error);
    // No value means the search was cancelled; an empty list means nothing matched.
    const std::optional<QList<qint32>> matching = finder.MatchingRecords();
    if (!matching)
        throw CliError(QStringLiteral("the search was cancelled"));
    // The set serves only as a lookup, so the rows come out in the view's order, not in the order
    // the matches were found.
    const QSet<qint32> wanted(matching->cbegin(), matching->cend());
    RecordTable::Write(
        index, context.Out(), {}, [&wanted](qint32 record) { return wanted.contains(record); });
    WriteCountLine(QStringLiteral("%1 matching records").arg(matching->size()));
}

void SearchCommands::Replace(CommandContext &context)
{
    SearchSettings settings = SettingsOf(context);
    settings.replaceWith = context.Positional(2);
    settings.maintainCase = context.IsSet(MaintainCaseOption);
    settings.wholeField = context.IsSet(WholeFieldOption);
    IndexData &index = OpenView(context);
    FindReplace replacer(index, context.Ui());
    replacer.SetSettings(settings);
    if (const QString error = replacer.SearchTextError(); !error.isEmpty())
        throw CliError(error);
    // Every replacement is planned before anything is written, so a cancel during planning leaves
    // the index unchanged.
    const auto changes = replacer.PlanReplaceAll();
    if (!changes)
        throw CliError(QStringLiteral("Global Replace was canceled; nothing was changed"));
    const RecordChanges written = replacer.Apply(*changes);
    // ReplaceCount counts the individual matches, while written.records counts the records that
    // were changed.
    context.Out() << QStringLiteral("Replaced %1 matches in %2 records\n")
                         .arg(replacer.ReplaceCount())
                         .arg(written.records.size());
}

void SearchCommands::Groups(CommandContext &context)
{
    const QString action = context.Positional(1);
    // The action is checked before the index is opened.
    if (action != u"list" && action != u"set" && action != u"show")
        throw CliError(QStringLiteral("unknown action '%1': use list, set or show").arg(action));
    IndexData &index = OpenView(context);
    // This is a copy of the style's groups; set edits the copy and hands all of it to Confirm,
    // while list and show only read it.
    NamedGroups::Definitions groups = context.Style().NamedGroups;
    if (action == u"list") {
        TabularWriter table(context.Out());
        table.WriteRow({ QStringLiteral("Group"), QStringLiteral("Name"), QStringLiteral("Pattern"),
            QStringLiteral("Fields") });
        // Groups are numbered from 1 in the output, which is the same numbering that set and show
        // accept for N.
        for (size_t slot = 0; slot < groups.size(); ++slot) {
            const NamedGroupStyle &group = groups[slot];
            QStringList fields;
            const auto flags = NamedGroups::FlagsOf(group);
            // Each field whose flag is on is listed by its FieldNames name and joined with commas.
            for (int i = 0; i < NamedGroups::FieldCount; ++i) {
                if (flags[size_t(i)])
                    fields << FieldNames()[i];
            }
            table.WriteRow(
                { QString::number(slot + 1), group.Name, group.Pattern, fields.join(u',') });
        }
        return;
    }
    bool isNumber = false;
    // N is read for both set and show and must lie between 1 and GroupCount.
    const int slot = context.Positional(2).toInt(&isNumber);
    if (!isNumber || slot < 1 || slot > IndexStyle::GroupCount)
        throw CliError(
            QStringLiteral("the group number must be 1 to %1").arg(IndexStyle::GroupCount));
    NamedGroupStyle &group = groups[static_cast<size_t>(slot - 1)];
    if (action == u"set") {
        // set needs five positionals in all: FILE, set, N, NAME and PATTERN.
        if (context.PositionalCount() < 5)
            throw CliError(QStringLiteral("groups set needs N NAME PATTERN"));
        group.Name = context.Positional(3);
        group.Pattern = context.Positional(4);
        // Without --fields, the group takes the fields that a default SearchSettings searches.
        const std::vector<int> fields = context.IsSet(FieldsOption)
            ? FieldsOf(context.Value(FieldsOption))
            : SearchSettings().fields;
        // Flag 0 is set when main is among the fields, flag 1 when sub1 is, and so on, each flag i
        // standing for column ColMain + i.
        NamedGroups::FieldFlags flags {};
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = std::find(fields.begin(), fields.end(), IndexData::ColMain + int(i))
                != fields.end();
        NamedGroups::SetFlags(group, flags);
        NamedGroups::Confirm(context.Session(), groups);
        return;
    }
    // The Groups menu offers no slot that was never defined.
    if (!NamedGroups::MenuItems(context.Style())[slot - 1].enabled)
        throw CliError(QStringLiteral("group %1 is not defined").arg(slot));
    // show runs the same search as find, using the settings that NamedGroupSearch derives from the
    // group.
    FindReplace finder(index, context.Ui());
    finder.SetSettings(NamedGroupSearch::Settings(group));
    if (const QString error = finder.SearchTextError(); !error.isEmpty())
        throw CliError(error);
    const std::optional<QList<qint32>> matching = finder.MatchingRecords();
    if (!matching)
        throw CliError(QStringLiteral("the search was cancelled"));
    // Unlike find, an empty result is an error here.
    if (matching->isEmpty())
        throw CliError(QStringLiteral("No matching records were found."));
    const QSet<qint32> wanted(matching->cbegin(), matching->cend());
    RecordTable::Write(
        index, context.Out(), {}, [&wanted](qint32 record) { return wanted.contains(record); });
}

void SearchCommands::Goto(CommandContext &context)
{
    // Exactly one of --entry and --locator must be given; both or neither throws.
    if (context.IsSet(EntryOption) == context.IsSet(LocatorOption))
        throw CliError(QStringLiteral("give either --entry or --locator"));
    IndexData &view = OpenView(context);
    qint32 record = 0;
    if (context.IsSet(EntryOption)) {
        IndexSession &session = context.Session();
        // Go to Entry searches the sorted index, which is reopened first, whatever --view says.
        // The record it finds must also be in the view.
        session.ReopenSorted();
        record = GotoEntry::Find(session.SortedIndex(), context.SortingRules(),
            GotoEntry::SplitHeadings(context.Value(EntryOption)));
        // Both finders signal no result with 0.
        if (record == 0)
            throw CliError(QStringLiteral("No Match was found."));
        if (!view.Contains(record))
            throw CliError(QStringLiteral("The requested record does not exist in the currently "
                                          "displayed recordset."));
    } else {
        // The locator search runs over the view itself, using the entry locator rules with the
        // page, chapter and volume as given.
        record = GotoLocator::Find(view, context.SortingRules().EntryLocators(),
            { context.Value(LocatorOption), context.Value(ChapterOption),
                context.Value(VolumeOption) });
        if (record == 0)
            throw CliError(QStringLiteral("The specified locator was not found."));
    }
    context.Out() << record << u'\n';
}

} // namespace tav
