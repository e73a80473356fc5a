/*
 * Maps a format name to a FormatChange kind, checks --field and --records, then opens the index,
 * resolves the record list and runs FormatCommand once over those records, printing how many
 * changed and which ones. The interaction goes straight to FormatCommand rather than being
 * collected, so a run that does not finish is reported only as "FORMAT: cancelled".
 */
#include "cli/FormatCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "cli/FieldOption.h"
#include "cli/RecordListOption.h"
#include "commands/format/FormatCommand.h"
#include "storage/EditStep.h"

#include <QStringList>
#include <QTextStream>

namespace tav {

namespace {

using Kind = FormatChange::Kind;

// The option names, shared by the declarations in Commands and the reads in Format.
const QString RecordsOption = QStringLiteral("records");
const QString FieldName = QStringLiteral("field");

struct NamedKind
{
    QString name;
    Kind kind;
};

// Built once; KindNames gives the same names in the same order to the help text and to the error
// for an unknown format, so a new row appears in both.
const QList<NamedKind> &Kinds()
{
    static const QList<NamedKind> kinds = {
        { QStringLiteral("bold"), Kind::Bold },
        { QStringLiteral("italic"), Kind::Italic },
        { QStringLiteral("underline"), Kind::Underline },
        { QStringLiteral("superscript"), Kind::Superscript },
        { QStringLiteral("subscript"), Kind::Subscript },
        { QStringLiteral("small-caps"), Kind::SmallCaps },
        { QStringLiteral("alt-font-1"), Kind::AltFont1 },
        { QStringLiteral("alt-font-2"), Kind::AltFont2 },
        { QStringLiteral("ignore"), Kind::IgnoreText },
        { QStringLiteral("hide"), Kind::HideText },
        { QStringLiteral("plain"), Kind::Plain },
        { QStringLiteral("lowercase"), Kind::Lowercase },
        { QStringLiteral("uppercase"), Kind::Uppercase },
        { QStringLiteral("change-case"), Kind::ChangeCase },
        { QStringLiteral("title-case"), Kind::TitleCase },
        { QStringLiteral("first-lower"), Kind::FirstLetterLower },
        { QStringLiteral("first-upper"), Kind::FirstLetterUpper },
    };
    return kinds;
}

QString KindNames()
{
    QStringList names;
    for (const NamedKind &named : Kinds())
        names.append(named.name);
    return names.join(u' ');
}

// Exact, case-sensitive match, so "Bold" throws with the full list of names.
Kind KindNamed(const QString &name)
{
    for (const NamedKind &named : Kinds()) {
        if (named.name == name)
            return named.kind;
    }
    throw CliError(QStringLiteral("unknown format \"%1\"; one of %2").arg(name, KindNames()));
}

} // namespace

QList<CliCommand> FormatCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("format"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("FORMAT") },
            { QCommandLineOption(RecordsOption, QString(), QStringLiteral("LIST")),
                QCommandLineOption(FieldName, QString(), QStringLiteral("F")) },
            QStringLiteral("--records LIST --field main|sub1|sub2|sub3|page"),
            QStringLiteral("put a format on the field of the records of LIST (1,4-9,12), or take "
                           "it off where the whole field has it, or change its case, as one "
                           "undo step; FORMAT is one of ")
                + KindNames(),
            &FormatCommands::Format },
    };
}

void FormatCommands::Format(CommandContext &context)
{
    // Every option is read before the index is opened, so a mistyped one changes nothing.
    FormatCommand::Request request;
    request.kind = KindNamed(context.Positional(1));
    if (!context.IsSet(FieldName))
        throw CliError(QStringLiteral("--field: give main, sub1, sub2, sub3 or page"));
    // Page is accepted here, so a format can be applied to the page field as well as to the
    // headings.
    request.field = FieldOption::Parse(context, FieldName);
    if (!context.IsSet(RecordsOption))
        throw CliError(QStringLiteral("--records: give record numbers such as 1,4-9,12"));

    context.OpenIndex(context.Positional(0));
    IndexSession &session = context.Session();
    request.records
        = RecordListOption::Parse(RecordsOption, context.Value(RecordsOption), session.Records());
    // The result lists only the records FormatCommand actually changed, which may be fewer than
    // those given.
    const RecordBatch::Result result = FormatCommand(session, context.Ui()).Run(request);
    if (!result.done)
        throw CliError(QStringLiteral("%1: cancelled").arg(context.Positional(1)));
    // Numbers are joined by commas without spaces, for example records 2 and 5 give "changed 2,5".
    QStringList numbers;
    for (const RecordId id : result.changes.records)
        numbers.append(id.ToString());
    context.Out() << EditStep::Counted(
        FormatChange::Name(request.kind), qint64(result.changes.records.size()))
                  << QStringLiteral(": changed ") << numbers.join(u',') << u'\n';
}

} // namespace tav
