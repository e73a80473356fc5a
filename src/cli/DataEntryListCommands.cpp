/*
 * Implements the "lists" command, which shows or changes one of four data-entry lists of an index.
 * Lists checks the list name, the action and the argument count before it opens the index. It then
 * sends the two word lists held in the style to RunOnWordList and the two aid lists stored in the
 * database to RunOnAidList. Both use ChangeList for add, remove and import, and differ only in how
 * an imported file is read: a word list takes the whole text, an aid list takes tab-separated
 * rows. Word-list changes are saved through SaveStyle, while aid lists change the database
 * directly.
 */
#include "cli/DataEntryListCommands.h"

#include "cli/CliError.h"
#include "cli/CommandContext.h"
#include "cli/TabularWriter.h"
#include "commands/lists/StyleWordList.h"
#include "generation/IndexStyle.h"
#include "storage/DataEntryAidList.h"
#include "storage/Database.h"
#include "storage/IndexData.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

namespace tav {

namespace {

const QString IgnoreWords = QStringLiteral("ignore-words");
const QString SmartSwap = QStringLiteral("smartswap");
const QString AutoComplete = QStringLiteral("autocomplete");
const QString AutoEntry = QStringLiteral("autoentry");

const QStringList &ListNames()
{
    static const QStringList names = { IgnoreWords, SmartSwap, AutoComplete, AutoEntry };
    return names;
}

// The number of arguments each action takes after the list's name.
const QHash<QString, qsizetype> &Actions()
{
    // Lists compares these counts with PositionalCount plus three: "list" needs exactly three
    // arguments, and "add" needs four.
    static const QHash<QString, qsizetype> actions = {
        { QStringLiteral("list"), 0 },
        { QStringLiteral("add"), 1 },
        { QStringLiteral("remove"), 1 },
        { QStringLiteral("import"), 1 },
        { QStringLiteral("export"), 1 },
    };
    return actions;
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    // Text mode turns line endings into '\n' on reading, and the bytes are decoded as UTF-8.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw CliError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Any existing file is replaced without a question, and the file is written without text mode,
    // so lines end in '\n' alone; on failure the message is "path: reason".
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0
        || !file.flush())
        throw CliError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// Adds, removes or (on "import") replaces the list's items from the action's argument; the
// file's contents are read into the list's own form by contentsOf. A refusal ends the command.
template <typename List, typename ReadContents>
void ChangeList(
    CommandContext &context, List &list, const QString &action, const ReadContents &contentsOf)
{
    // This is the fourth positional: the word or row for add and remove, and the file path for
    // import.
    const QString argument = context.Positional(3);
    QString refusal;
    // A non-empty string returned by Add, Remove or Replace is the reason for a refusal, and it
    // ends the command prefixed with the list's name.
    if (action == u"add")
        refusal = list.Add(argument);
    else if (action == u"remove")
        refusal = list.Remove(argument);
    else
        refusal = list.Replace(contentsOf(argument));
    if (!refusal.isEmpty())
        throw CliError(QStringLiteral("%1: %2").arg(context.Positional(1), refusal));
}

// Runs action on a word list of the style; the style is stored only when the list changed.
void RunOnWordList(CommandContext &context, QStringList &words, const QString &action)
{
    StyleWordList list(words);
    if (action == u"list") {
        context.Out() << list.Text();
        return;
    }
    // Export writes the same text that "list" prints.
    if (action == u"export") {
        WriteFile(context.Positional(3), list.Text());
        return;
    }
    ChangeList(context, list, action, [](const QString &file) { return ReadFile(file); });
    // Ignored words are left out of sort keys, so a change may resort the index.
    context.SaveStyle();
}

// The rows of a file of the AutoComplete or AutoEntry list: one a line, values separated by
// tabs; empty lines are passed over.
QList<QStringList> RowsOf(const QString &text)
{
    QList<QStringList> rows;
    // "a\tb\r\n\nc\n" splits into "a\tb\r", "", "c" and "", which gives the rows [a, b] and [c];
    // the trailing \r is dropped and the empty lines are passed over.
    for (const QString &line : text.split(u'\n')) {
        QString row = line;
        if (row.endsWith(u'\r'))
            row.chop(1);
        if (!row.isEmpty())
            rows.append(row.split(u'\t'));
    }
    return rows;
}

void RunOnAidList(CommandContext &context, DataEntryAidList::Kind kind, const QString &action)
{
    // This depends on Lists having opened the index first, since the aid lists live in its
    // database.
    Database &db = *context.Session().ViewIndex().DatabaseObject();
    DataEntryAidList list(db, kind);
    if (action == u"list") {
        // "list" prints a header row of column names, while export writes only the rows, matching
        // the one-row-a-line form that import reads.
        TabularWriter table(context.Out());
        table.WriteRow(list.Columns());
        for (const QStringList &row : list.Rows())
            table.WriteRow(row);
        return;
    }
    if (action == u"export") {
        QString text;
        for (const QStringList &row : list.Rows())
            text += row.join(u'\t') + u'\n';
        WriteFile(context.Positional(3), text);
        return;
    }
    // There is no SaveStyle here, because aid lists are stored in the database, not in the style.
    ChangeList(context, list, action, [](const QString &file) { return RowsOf(ReadFile(file)); });
}

} // namespace

QList<CliCommand> DataEntryListCommands::Commands()
{
    // Aggregate initialisation follows the member order: name, positionals, options, synopsis,
    // summary, and then the work; optionalPositionals is the last member, so it is set afterwards.
    CliCommand lists { QStringLiteral("lists"),
        { QStringLiteral("FILE.tvx"), QStringLiteral("NAME"),
            QStringLiteral("list|add|remove|import|export"), QStringLiteral("TEXT|F") },
        {}, QString(),
        QStringLiteral("show or change a data-entry list of the index (%1): list it, add or "
                       "remove TEXT, replace it by the contents of file F or write it to F; "
                       "a word list's file holds words one a line or separated by commas, "
                       "the others' one row a line, its values separated by tabs")
            .arg(ListNames().join(QStringLiteral(", "))),
        &DataEntryListCommands::Lists };
    // Making TEXT|F optional lets "list" pass the general count check; Lists then checks the exact
    // count for each action.
    lists.optionalPositionals = 1;
    return { lists };
}

void DataEntryListCommands::Lists(CommandContext &context)
{
    const QString name = context.Positional(1);
    if (!ListNames().contains(name))
        throw CliError(QStringLiteral("unknown list '%1': one of %2")
                           .arg(name, ListNames().join(QStringLiteral(", "))));
    const QString action = context.Positional(2);
    if (!Actions().contains(action))
        throw CliError(
            QStringLiteral("unknown action '%1': use list, add, remove, import or export")
                .arg(action));
    // For example, "lists a.tvx smartswap add" gives three arguments instead of four and fails
    // with "add takes 1 argument(s) after the list's name".
    if (context.PositionalCount() != 3 + Actions().value(action))
        throw CliError(QStringLiteral("%1 takes %2 argument(s) after the list's name")
                           .arg(action)
                           .arg(Actions().value(action)));

    // The index is opened only after every argument has passed its checks, so a bad name or action
    // fails without touching the file or its lock.
    context.OpenIndex(context.Positional(0));
    IndexStyle &style = context.Style();
    // The name has already been checked against ListNames, so the final branch covers only
    // autocomplete and autoentry.
    if (name == IgnoreWords)
        RunOnWordList(context, style.IgnoreWords, action);
    else if (name == SmartSwap)
        RunOnWordList(context, style.SmartSwapWords, action);
    else
        RunOnAidList(context,
            name == AutoComplete ? DataEntryAidList::Kind::AutoComplete
                                 : DataEntryAidList::Kind::AutoEntry,
            action);
}

} // namespace tav
