/*
 * Registers the spell command and runs it. The index named first is opened, and a checker is built
 * for its session from the optional dictionary and user dictionary. An unknown-word scan then
 * writes one tab-separated line for each word it reports. If no checker can be built, or the scan
 * does not complete, the command ends with a CliError.
 */
#include "cli/SpellCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "commands/spelling/SpellChecker.h"
#include "commands/spelling/UnknownWordScan.h"

#include <QTextStream>

namespace tav {

namespace {

const QString DictionaryOption = QStringLiteral("dictionary");
const QString UserDictionaryOption = QStringLiteral("user-dictionary");
// Enough to choose from on a line; the window offers more.
constexpr int SuggestionsShown = 5;

// Maps a heading level counted from 1 to its field name: level 1 gives "main" and level 3 gives
// "sub2".
QString FieldName(int level)
{
    static const QString names[] = { QStringLiteral("main"), QStringLiteral("sub1"),
        QStringLiteral("sub2"), QStringLiteral("sub3") };
    return names[level - 1];
}

} // namespace

QList<CliCommand> SpellCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("spell"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(DictionaryOption, QString(), QStringLiteral("NAME")),
                QCommandLineOption(UserDictionaryOption, QString(), QStringLiteral("FILE")) },
            QStringLiteral("[--dictionary en_US] [--user-dictionary FILE]"),
            QStringLiteral("check the spelling of the headings: one line per unknown word "
                           "(record, field, word, suggestions separated by \",\")"),
            &SpellCommands::Spell },
    };
}

void SpellCommands::Spell(CommandContext &context)
{
    context.OpenIndex(context.Positional(0));
    // Receives from ForSession the text that becomes the error message when no checker comes back.
    QString missing;
    const auto checker = SpellChecker::ForSession(context.Session(), missing,
        context.Value(DictionaryOption), context.Value(UserDictionaryOption));
    if (!checker)
        throw CliError(missing);
    QTextStream &out = context.Out();
    // Lines are written from the callback as words are found, so lines already printed stay on the
    // output when the check is stopped and the error below is thrown.
    const bool complete = UnknownWordScan::Run(context.Session().ViewIndex(), *checker,
        context.Ui(), SuggestionsShown, [&](const UnknownWord &unknown) {
            out << unknown.record.Number() << u'\t' << FieldName(unknown.level) << u'\t'
                << unknown.word << u'\t' << unknown.suggestions.join(u',') << u'\n';
        });
    if (!complete)
        throw CliError(QStringLiteral("the spelling check was stopped"));
}

} // namespace tav
