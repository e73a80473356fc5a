/*
 * Implements the style, resort and languages commands. The style command dispatches on its second
 * positional argument. It can get, set or dump the configuration text kept in the index database,
 * or apply a named index style or output preset; each change is saved through the context's
 * SaveStyle. OpenConfiguration ties opening that text to a scope, so CloseFromDatabase runs on
 * every exit from a scope that opened it, including a thrown CliError. The resort command may
 * first switch the sort method and save it, and it always has the session apply the style with a
 * resort.
 */
#include "cli/StyleCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "generation/IndexConfiguration.h"
#include "generation/OutputPresets.h"
#include "generation/StyleKeys.h"
#include "generation/StyleList.h"
#include "generation/StyleVariants.h"
#include "generation/UserStyles.h"
#include "shell/ResortDialog.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"
#include "text/SortLanguage.h"

#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <optional>

namespace tav {

namespace {

const QString MethodOption = QStringLiteral("method");
const QString VariantOption = QStringLiteral("variant");
const QString SettingsOption = QStringLiteral("settings");

// The configuration text of db, open in store for the length of one scope.
class OpenConfiguration
{
public:
    OpenConfiguration(Configuration &store, const std::shared_ptr<Database> &db)
        : m_store(store)
    {
        int status = 0;
        // A failed open throws from the constructor, so the destructor never runs and nothing is
        // closed that was not opened; status carries the code for the message.
        if (!m_store.OpenFromDatabase(
                db, IndexConfiguration::TableName(), IndexConfiguration::FieldName(), status))
            throw CliError(
                QStringLiteral("the index configuration could not be read - Code: %1").arg(status));
    }
    ~OpenConfiguration() { m_store.CloseFromDatabase(); }
    // Copying is refused because each copy's destructor would close the same store again.
    OpenConfiguration(const OpenConfiguration &) = delete;
    OpenConfiguration &operator=(const OpenConfiguration &) = delete;

    Configuration &Store() { return m_store; }

private:
    Configuration &m_store;
};

// Puts the style held in the session into effect; false from the session is a cancelled
// resort.
void ApplyOrFail(CommandContext &context, IndexData::ResortNotice notice, IndexSession::Resort when)
{
    // Resort::Always and ResortNotice::None are passed in by the caller, so each caller decides
    // whether a rebuild is forced.
    if (!context.Session().ApplyStyle(notice, when))
        throw CliError(
            QStringLiteral("%1: the resort was cancelled").arg(context.Session().Path()));
}

void GetSetting(
    CommandContext &context, IndexData &index, const QString &section, const QString &key)
{
    // Reads the text stored in the database, not the style loaded in memory. FindEntry is tried
    // only after FindSection succeeds, and either failure gives the same error.
    OpenConfiguration configuration(context.Session().ConfigurationStore(), index.DatabaseObject());
    QString value;
    if (!configuration.Store().FindSection(section) || !configuration.Store().FindEntry(key, value))
        throw CliError(QStringLiteral("no setting '%1' in section '%2'").arg(key, section));
    context.Out() << value << u'\n';
}

// A language is stored in its canonical form; a name no locale answers to is refused, since
// the index would otherwise be resorted by no language at all.
QString SortingLanguage(const QString &value)
{
    // A blank or all-space value skips the lookup and yields an empty value, which is stored as it
    // is.
    if (value.trimmed().isEmpty())
        return {};
    const QString canonical = SortLanguage::Canonical(value);
    if (canonical.isEmpty()) {
        throw CliError(QStringLiteral("unknown sorting language '%1'; 'languages' lists the "
                                      "languages available")
                           .arg(value));
    }
    return canonical;
}

void SetSetting(CommandContext &context, IndexData &index, const QString &section,
    const QString &key, const QString &typed)
{
    // Only keys known to StyleKeys are accepted, so an unknown section or key is refused before
    // anything is written.
    if (!StyleKeys::Find(section, key))
        throw CliError(QStringLiteral("no setting '%1' in section '%2'").arg(key, section));
    Configuration &store = context.Session().ConfigurationStore();
    // Both names are matched without regard to case, so "sorting" and "language" also have their
    // value checked as a language.
    const bool language = section.compare(QStringLiteral("Sorting"), Qt::CaseInsensitive) == 0
        && key.compare(QStringLiteral("Language"), Qt::CaseInsensitive) == 0;
    const QString value = language ? SortingLanguage(typed) : typed;
    {
        OpenConfiguration configuration(store, index.DatabaseObject());
        configuration.Store().PutEntry(section, key, value);
    }
    // Loading reads the new text as the program does (a value that does not convert keeps
    // its default) and saving writes it back in canonical form.
    IndexConfiguration(store).Load(index.DatabaseObject(), context.Style(), context.Ui());
    context.SaveStyle();
}

// The variant asked for, 0 ("<Default>") when none is.
int VariantOf(CommandContext &context)
{
    // Non-numeric text such as "two" or "1.5" fails toInt; whether the number is in range is
    // checked by ApplyStyle against the chosen style.
    if (!context.IsSet(VariantOption))
        return 0;
    bool ok = false;
    const int variant = context.Value(VariantOption).toInt(&ok);
    if (!ok)
        throw CliError(QStringLiteral("the variant is a number"));
    return variant;
}

void ApplyStyle(CommandContext &context, const QString &name)
{
    // Declared before userStyles, which is built on it, so the store is destroyed after the user
    // styles.
    Configuration settingsStore;
    std::optional<UserStyles> userStyles;
    if (context.IsSet(SettingsOption)) {
        const QString path = context.Value(SettingsOption);
        // Reading user styles creates a missing settings file; a mistyped path must not.
        if (!QFileInfo(path).isFile())
            throw CliError(QStringLiteral("%1: no such settings file").arg(path));
        userStyles.emplace(settingsStore, path);
    }
    // Without --settings the list is given no user styles; the error message below then adds a
    // hint about --settings.
    StyleList list(userStyles ? &*userStyles : nullptr);
    const int choice = list.Find(name);
    if (choice < 0) {
        throw CliError(
            QStringLiteral("no index style named '%1'%2")
                .arg(name,
                    userStyles ? QString()
                               : QStringLiteral(" (saved user styles need --settings)")));
    }
    const int variant = VariantOf(context);
    // Variants are counted from 0. A style with 3 variant names accepts 0, 1 and 2, and the
    // message reads "0 to 2".
    const qsizetype variants = StyleVariants::Names(choice).size();
    if (variant < 0 || variant >= variants) {
        throw CliError(QStringLiteral("the style '%1' offers the variants 0 to %2")
                           .arg(name)
                           .arg(variants - 1));
    }
    if (!list.Choose(context.Style(), choice, variant))
        throw CliError(QStringLiteral("the style '%1' could not be read").arg(name));
    // The style is marked as changed before SaveStyle writes it; ApplyPreset does the same.
    context.Style().IndexHasChanged = true;
    context.SaveStyle();
}

void ApplyPreset(CommandContext &context, const QString &name)
{
    const int preset = OutputPresets::Find(name);
    if (preset < 0) {
        throw CliError(QStringLiteral("no output preset named '%1'; the presets are %2")
                           .arg(name, OutputPresets::Names().join(QStringLiteral(", "))));
    }
    // The preset writes into the style's Codes.
    OutputPresets::Apply(context.Style().Codes, preset);
    context.Style().IndexHasChanged = true;
    context.SaveStyle();
}

} // namespace

QList<CliCommand> StyleCommands::Commands()
{
    CliCommand style { QStringLiteral("style"),
        { QStringLiteral("FILE.tvx"), QStringLiteral("get|set|dump|apply-style|apply-preset"),
            QStringLiteral("SECTION|NAME"), QStringLiteral("KEY"), QStringLiteral("VALUE") },
        { QCommandLineOption(VariantOption, QString(), QStringLiteral("N")),
            QCommandLineOption(SettingsOption, QString(), QStringLiteral("FILE.ini")) },
        QStringLiteral("[--variant N] [--settings FILE.ini]"),
        QStringLiteral("print a setting of the index style, change one (a sorting change "
                       "resorts the index), print the whole configuration text, choose an "
                       "index style (built-in, or saved in the settings file) with its "
                       "cross-reference variant, or choose an output preset"),
        &StyleCommands::Style };
    // SECTION|NAME, KEY and VALUE may be left out at parse time. Style then checks the exact count
    // for each action itself.
    style.optionalPositionals = 3;
    return {
        style,
        CliCommand { QStringLiteral("resort"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(MethodOption, QString(), QStringLiteral("N")) },
            QStringLiteral("[--method 0-4]"),
            QStringLiteral("rebuild every sort and page key, after choosing another sort "
                           "method when one is given"),
            &StyleCommands::Resort },
        CliCommand { QStringLiteral("languages"), {}, {}, QString(),
            QStringLiteral("list the languages an index can be sorted in (the value of "
                           "Sorting Language), with their English names"),
            &StyleCommands::Languages },
    };
}

void StyleCommands::Style(CommandContext &context)
{
    const QString action = context.Positional(1);
    // The arguments after the action, and the options only that action takes.
    struct Form
    {
        QString positionals;
        QString options;
    };
    // Each action's positional names are separated by single spaces; the number of words gives the
    // number of arguments expected after the action.
    static const QHash<QString, Form> forms = {
        { QStringLiteral("get"), { QStringLiteral("SECTION KEY"), {} } },
        { QStringLiteral("set"), { QStringLiteral("SECTION KEY VALUE"), {} } },
        { QStringLiteral("dump"), {} },
        { QStringLiteral("apply-style"),
            { QStringLiteral("NAME"), QStringLiteral("[--variant N] [--settings FILE.ini]") } },
        { QStringLiteral("apply-preset"), { QStringLiteral("NAME"), {} } },
    };
    if (!forms.contains(action)) {
        throw CliError(
            QStringLiteral("unknown action '%1': use get, set, dump, apply-style or apply-preset")
                .arg(action));
    }
    const Form form = forms.value(action);
    // For "set", the two spaces in "SECTION KEY VALUE" give 3, so 5 positionals in all. For "dump"
    // the empty form gives 2.
    const qsizetype expected
        = 2 + (form.positionals.isEmpty() ? 0 : form.positionals.count(u' ') + 1);
    // An action whose form lists no options refuses --variant and --settings rather than ignoring
    // them.
    const bool foreignOption
        = form.options.isEmpty() && (context.IsSet(VariantOption) || context.IsSet(SettingsOption));
    if (context.PositionalCount() != expected || foreignOption) {
        // simplified removes the double spaces left by empty parts; "dump" gives "usage: style
        // FILE.tvx dump".
        throw CliError(QStringLiteral("usage: style FILE.tvx %1 %2 %3")
                           .arg(action, form.positionals, form.options)
                           .simplified());
    }
    // The index is opened only after the usage checks, so a malformed call never opens the file.
    IndexData &index = context.OpenIndex(context.Positional(0));
    if (action == u"get") {
        GetSetting(context, index, context.Positional(2), context.Positional(3));
    } else if (action == u"set") {
        SetSetting(
            context, index, context.Positional(2), context.Positional(3), context.Positional(4));
    } else if (action == u"apply-style") {
        ApplyStyle(context, context.Positional(2));
    } else if (action == u"apply-preset") {
        ApplyPreset(context, context.Positional(2));
    } else {
        // This branch is dump, the only action left after the check against forms.
        OpenConfiguration configuration(
            context.Session().ConfigurationStore(), index.DatabaseObject());
        for (const QString &line : configuration.Store().Lines())
            context.Out() << line << u'\n';
    }
}

void StyleCommands::Languages(CommandContext &context)
{
    // Opens no index. Writes one line per language: the name used as the Sorting Language value, a
    // tab, then the display name.
    for (const SortLanguage::Entry &entry : SortLanguage::Available())
        context.Out() << entry.name << u'\t' << entry.displayName << u'\n';
}

void StyleCommands::Resort(CommandContext &context)
{
    IndexData &index = context.OpenIndex(context.Positional(0));
    if (context.IsSet(MethodOption)) {
        bool ok = false;
        const int method = context.Value(MethodOption).toInt(&ok);
        // The accepted range is the SortSettings enumerators from Ascii to WordByWordCms; both a
        // non-number and an out-of-range value get the same message.
        if (!ok || method < SortSettings::Ascii || method > SortSettings::WordByWordCms)
            throw CliError(QStringLiteral("the sort method is a number from 0 to 4"));
        IndexStyle &style = context.Style();
        ResortDialog::ChooseMethod(style, method);
        // The chosen method is saved to the database before the resort below.
        IndexConfiguration(context.Session().ConfigurationStore())
            .Save(index.DatabaseObject(), style);
    }
    // Resort::Always rebuilds the keys even when no --method was given.
    ApplyOrFail(context, IndexData::ResortNotice::None, IndexSession::Resort::Always);
    context.Out() << QStringLiteral("%1 records resorted\n").arg(index.RecordCount());
}

} // namespace tav
