/*
 * Runs one invocation of the command-line tool. Run answers a help request or looks up the command
 * named by the first argument in the list given at construction, then passes the remaining
 * arguments to RunCommand. RunCommand parses the command's own options together with the common
 * ones, checks how many positional arguments were given, builds the interaction and context, and
 * runs the command's work. Wrong usage gives UsageError and success gives Success. Any exception
 * of a listed type becomes one line on the error stream and exit status Failure.
 */
#include "cli/CliApplication.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "storage/AppError.h"
#include "storage/SqlError.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <utility>

namespace tav {

namespace {

const QString ProgramName = QStringLiteral("tavindex-cli");
const QString YesOption = QStringLiteral("yes");
const QString InitialsOption = QStringLiteral("initials");
const QString HelpOption = QStringLiteral("help");

QList<QCommandLineOption> CommonOptions()
{
    // Only the initials option takes a value, shown in the help as XYZ; the other two are plain
    // flags.
    return { QCommandLineOption(YesOption),
        QCommandLineOption(InitialsOption, QString(), QStringLiteral("XYZ")),
        QCommandLineOption(HelpOption) };
}

bool AsksForHelp(const QString &argument)
{
    // Only the first argument is tested, so "tavindex-cli lists --help" reaches the command's own
    // usage line instead of the full list of commands.
    return argument == u"--help" || argument == u"-h" || argument == u"help";
}

} // namespace

CliApplication::CliApplication(QList<CliCommand> commands)
    : m_commands(std::move(commands))
{
}

int CliApplication::Run(
    const QStringList &arguments, QTextStream &out, std::FILE *errors, bool errorsOnTerminal) const
{
    if (arguments.isEmpty()) {
        WriteErrorLine(errors, QStringLiteral("no command given; see %1 --help").arg(ProgramName));
        return UsageError;
    }
    if (AsksForHelp(arguments.first())) {
        out << HelpText();
        return Success;
    }
    const CliCommand *command = Find(arguments.first());
    if (!command) {
        WriteErrorLine(errors,
            QStringLiteral("unknown command '%1'; see %2 --help")
                .arg(arguments.first(), ProgramName));
        return UsageError;
    }
    // The command's name is dropped; what follows is handed over as the command's arguments and
    // options.
    return RunCommand(*command, arguments.mid(1), out, errors, errorsOnTerminal);
}

int CliApplication::RunCommand(const CliCommand &command, const QStringList &arguments,
    QTextStream &out, std::FILE *errors, bool errorsOnTerminal)
{
    QCommandLineParser parser;
    // "-yes" and "--yes" mean the same; no option of this tool is a single letter.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(command.options);
    parser.addOptions(CommonOptions());
    // The parser skips its first argument as the program's name.
    if (!parser.parse(QStringList { ProgramName } + arguments)) {
        WriteErrorLine(errors, command.name + QStringLiteral(": ") + parser.errorText());
        return UsageError;
    }
    if (parser.isSet(HelpOption)) {
        out << QStringLiteral("Usage: ") << Usage(command) << u'\n';
        return Success;
    }
    // Worked example for lists, which has four positionals with optionalPositionals 1, so required
    // is 3: two arguments report "expected 3", five report "expected 4", and three or four pass.
    const qsizetype given = parser.positionalArguments().size();
    const qsizetype required = command.positionals.size() - command.optionalPositionals;
    if (given < required || given > command.positionals.size()) {
        WriteErrorLine(errors,
            QStringLiteral("%1: expected %2 argument(s), got %3; usage: %4")
                .arg(command.name)
                .arg(given < required ? required : command.positionals.size())
                .arg(given)
                .arg(Usage(command)));
        return UsageError;
    }

    // --yes answers the questions, and errorsOnTerminal turns on the progress gauge, which is
    // written to the same error stream.
    CliInteraction ui(parser.isSet(YesOption), errors, errorsOnTerminal);
    CommandContext context(parser, ui, out);
    // CliError derives from std::runtime_error, so its handler and the other specific ones must
    // come before std::exception, which would otherwise catch it first.
    try {
        command.run(context);
        return Success;
    } catch (const CliError &error) {
        WriteErrorLine(errors, error.Message());
    } catch (const AppError &error) {
        WriteErrorLine(errors, error.Description());
    } catch (const SqlError &error) {
        WriteErrorLine(errors,
            QStringLiteral("%1 - Code: %2").arg(QString::fromUtf8(error.what())).arg(error.Code()));
    } catch (const std::exception &error) {
        WriteErrorLine(errors, QString::fromUtf8(error.what()));
    }
    // Reached only after one of the handlers above; an exception of any other type propagates to
    // the caller.
    return Failure;
}

QString CliApplication::HelpText() const
{
    QString text = QStringLiteral("Usage: %1 COMMAND ARGUMENTS [OPTIONS]\n\n"
                                  "Works on index files (.tvx) without a window.\n\n"
                                  "Commands:\n")
                       .arg(ProgramName);
    // Commands appear in the help in the order they were given to the constructor.
    for (const CliCommand &command : m_commands) {
        text += QStringLiteral("  ") + Usage(command) + u'\n';
        text += QStringLiteral("      ") + command.summary + u'\n';
    }
    text += QStringLiteral(
        "\nOptions of every command:\n"
        "  --yes           answer Yes to every question (such as replacing a file)\n"
        "  --initials XYZ  the user's initials, stamped on the records written\n"
        "  --help          show the usage of the command\n\n"
        "Output is UTF-8. Every command exits with 0 on success; on failure it exits\n"
        "non-zero and writes one line to standard error.\n");
    return text;
}

const CliCommand *CliApplication::Find(const QString &name) const
{
    // The first command whose name matches exactly wins, and the comparison is case-sensitive.
    for (const CliCommand &command : m_commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString CliApplication::Usage(const CliCommand &command)
{
    QString usage = ProgramName + u' ' + command.name;
    // For lists this builds "tavindex-cli lists FILE.tvx NAME list|add|remove|import|export
    // [TEXT|F]", because only the last positional is optional.
    const qsizetype required = command.positionals.size() - command.optionalPositionals;
    for (qsizetype i = 0; i < command.positionals.size(); ++i)
        usage += i < required ? u' ' + command.positionals[i]
                              : QStringLiteral(" [") + command.positionals[i] + u']';
    if (!command.optionSynopsis.isEmpty())
        usage += u' ' + command.optionSynopsis;
    return usage;
}

void CliApplication::WriteErrorLine(std::FILE *errors, const QString &message)
{
    // One line, whatever the message holds, so scripts can read the reason.
    QString line = message;
    // Each carriage return and each newline becomes its own space, so "\r\n" turns into two
    // spaces.
    line.replace(u'\n', u' ');
    line.replace(u'\r', u' ');
    std::fputs((ProgramName + QStringLiteral(": ") + line + u'\n').toUtf8().constData(), errors);
    // Flushed so the line is out before the process exits or writes anything else.
    std::fflush(errors);
}

} // namespace tav
