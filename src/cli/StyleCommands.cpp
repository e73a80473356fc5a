#include "cli/StyleCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "generation/IndexConfiguration.h"
#include "generation/IndexStyleLoader.h"
#include "generation/StyleKeys.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"

#include <QHash>
#include <QTextStream>

namespace tav {

namespace {

const QString MethodOption = QStringLiteral("method");

// The configuration text of db, open for the length of one scope.
class OpenConfiguration
{
public:
    explicit OpenConfiguration(const std::shared_ptr<Database> &db)
        : m_store(Configuration::Shared())
    {
        int status = 0;
        if (!m_store.OpenFromDatabase(
                db, IndexConfiguration::TableName(), IndexConfiguration::FieldName(), status))
            throw CliError(
                QStringLiteral("the index configuration could not be read - Code: %1").arg(status));
    }
    ~OpenConfiguration() { m_store.CloseFromDatabase(); }
    OpenConfiguration(const OpenConfiguration &) = delete;
    OpenConfiguration &operator=(const OpenConfiguration &) = delete;

    Configuration &Store() { return m_store; }

private:
    Configuration &m_store;
};

// Sort keys depend on the sorting settings, the subheading levels and the translations.
struct SortingState
{
    SortSettings settings;
    int levels;

    explicit SortingState(const Sorting &sorting)
        : settings(sorting.Settings())
        , levels(sorting.SubheadingLevels())
    {
    }
    bool operator==(const SortingState &) const = default;
};

void ResortOrFail(CommandContext &context, const QString &path, IndexData::ResortNotice notice)
{
    if (!IndexData::ResortIndex(path, context.SortingRules(), context.Ui(), notice))
        throw CliError(QStringLiteral("%1: the resort was cancelled").arg(path));
}

void GetSetting(
    CommandContext &context, IndexData &index, const QString &section, const QString &key)
{
    OpenConfiguration configuration(index.DatabaseObject());
    QString value;
    if (!configuration.Store().FindSection(section) || !configuration.Store().FindEntry(key, value))
        throw CliError(QStringLiteral("no setting '%1' in section '%2'").arg(key, section));
    context.Out() << value << u'\n';
}

void SetSetting(CommandContext &context, IndexData &index, const QString &section,
    const QString &key, const QString &value)
{
    if (!StyleKeys::Find(section, key))
        throw CliError(QStringLiteral("no setting '%1' in section '%2'").arg(key, section));
    const SortingState before(context.SortingRules());
    {
        OpenConfiguration configuration(index.DatabaseObject());
        configuration.Store().PutEntry(section, key, value);
    }
    // Loading reads the new text as the program does (a value that does not convert keeps
    // its default) and saving writes it back in canonical form.
    IndexStyle &style = context.Style();
    IndexConfiguration(Configuration::Shared()).Load(index.DatabaseObject(), style, context.Ui());
    IndexConfiguration(Configuration::Shared()).Save(index.DatabaseObject(), style);
    IndexStyleLoader::Apply(index.DatabaseObject(), style, context.SortingRules());
    if (!(SortingState(context.SortingRules()) == before))
        ResortOrFail(context, index.DatabaseName(), IndexData::ResortNotice::ConfigurationChanged);
}

} // namespace

QList<CliCommand> StyleCommands::Commands()
{
    CliCommand style { QStringLiteral("style"),
        { QStringLiteral("FILE.tvx"), QStringLiteral("get|set|dump"), QStringLiteral("SECTION"),
            QStringLiteral("KEY"), QStringLiteral("VALUE") },
        {}, QString(),
        QStringLiteral("print a setting of the index style, change one (a sorting change "
                       "resorts the index), or print the whole configuration text"),
        &StyleCommands::Style };
    style.optionalPositionals = 3;
    return {
        style,
        CliCommand { QStringLiteral("resort"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(MethodOption, QString(), QStringLiteral("N")) },
            QStringLiteral("[--method 0-4]"),
            QStringLiteral("rebuild every sort and page key, after choosing another sort "
                           "method when one is given"),
            &StyleCommands::Resort },
    };
}

void StyleCommands::Style(CommandContext &context)
{
    const QString action = context.Positional(1);
    static const QHash<QString, QString> forms = {
        { QStringLiteral("get"), QStringLiteral("SECTION KEY") },
        { QStringLiteral("set"), QStringLiteral("SECTION KEY VALUE") },
        { QStringLiteral("dump"), QString() },
    };
    if (!forms.contains(action))
        throw CliError(QStringLiteral("unknown action '%1': use get, set or dump").arg(action));
    const QString form = forms.value(action);
    const qsizetype expected = 2 + (form.isEmpty() ? 0 : form.count(u' ') + 1);
    if (context.PositionalCount() != expected)
        throw CliError(QStringLiteral("usage: style FILE.tvx %1 %2").arg(action, form).trimmed());
    const auto index = context.OpenIndex(context.Positional(0));
    if (action == u"get") {
        GetSetting(context, *index, context.Positional(2), context.Positional(3));
    } else if (action == u"set") {
        SetSetting(
            context, *index, context.Positional(2), context.Positional(3), context.Positional(4));
    } else {
        OpenConfiguration configuration(index->DatabaseObject());
        for (const QString &line : configuration.Store().Lines())
            context.Out() << line << u'\n';
    }
}

void StyleCommands::Resort(CommandContext &context)
{
    const auto index = context.OpenIndex(context.Positional(0));
    if (context.IsSet(MethodOption)) {
        bool ok = false;
        const int method = context.Value(MethodOption).toInt(&ok);
        if (!ok || method < SortSettings::Ascii || method > SortSettings::WordByWordCms)
            throw CliError(QStringLiteral("the sort method is a number from 0 to 4"));
        // Choosing a method also stores its four character lists, as the Resort dialog does.
        IndexStyle &style = context.Style();
        const SortCharacterLists lists = SortSettings::SetSortAttrs(method);
        style.SortMethod = method;
        style.IgnoredChars = lists.ignored;
        style.SpaceChars = lists.spaceChars;
        style.Symbols = lists.symbols;
        style.FullStopChars = lists.breaks.isEmpty() ? QStringList() : lists.breaks.split(u'_');
        IndexConfiguration(Configuration::Shared()).Save(index->DatabaseObject(), style);
        IndexStyleLoader::Apply(index->DatabaseObject(), style, context.SortingRules());
    }
    ResortOrFail(context, index->DatabaseName(), IndexData::ResortNotice::None);
    index->OpenDynaset(IndexData::View);
    context.Out() << QStringLiteral("%1 records resorted\n").arg(index->RecordCount());
}

} // namespace tav
