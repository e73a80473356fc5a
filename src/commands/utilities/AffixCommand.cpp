/*
 * Checks the field name and the selection, then rewrites each selected record through one
 * RecordBatch step, joining the text before or after one heading level or the page. A page that
 * grows too long throws out of the rewrite callback, so the whole step is dropped and the run is
 * refused; a batch that does not finish is reported as cancelled.
 */
#include "commands/utilities/AffixCommand.h"

#include "commands/edit/RecordBatch.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "text/TAVFormat.h"

namespace tav {

namespace {

const QString NoticeTitle = QStringLiteral("Notice");
// The index of "Page" in FieldNames; indexes 0 to 3 are heading levels.
constexpr qsizetype PageField = 4;

// Thrown from inside the walk so that its step is rolled back as a whole.
struct PageTooLong
{
};

} // namespace

AffixCommand::AffixCommand(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

const QStringList &AffixCommand::FieldNames()
{
    static const QStringList names = { QStringLiteral("Main"), QStringLiteral("Sub1"),
        QStringLiteral("Sub2"), QStringLiteral("Sub3"), QStringLiteral("Page") };
    return names;
}

QString AffixCommand::Verb(Kind kind)
{
    return kind == Kind::Prefix ? QStringLiteral("Add Prefix") : QStringLiteral("Add Suffix");
}

void AffixCommand::RefuseWithoutSelection(Interaction &ui)
{
    ui.Message(QStringLiteral("You must select one or more records to use this function."),
        NoticeTitle, Interaction::Icon::Information);
}

UtilityResult AffixCommand::Run(
    Kind kind, const std::vector<RecordId> &records, const QString &field, const QString &text)
{
    // Exact, case-sensitive match: "main" gives -1 and is refused.
    const qsizetype fieldIndex = FieldNames().indexOf(field);
    if (fieldIndex < 0) {
        m_ui.Message(QStringLiteral("You have not selected a valid field."), NoticeTitle,
            Interaction::Icon::Critical);
        return UtilityResult::Of(UtilityResult::Outcome::Refused);
    }
    if (records.empty()) {
        m_ui.Message(
            QStringLiteral("You must select one or more record for this function to operate on."),
            NoticeTitle, Interaction::Icon::Information);
        return UtilityResult::Of(UtilityResult::Outcome::Refused);
    }
    const auto joined
        = [&](const QString &value) { return kind == Kind::Prefix ? text + value : value + text; };
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    RecordBatch::Result done;
    try {
        const QString progress = kind == Kind::Prefix ? QStringLiteral("Adding prefix...")
                                                      : QStringLiteral("Adding suffix...");
        done = batch.Rewrite(records, Verb(kind), progress, [&](IndexRecord &record) {
            if (fieldIndex != PageField) {
                QString &heading = record.headings[size_t(fieldIndex)];
                heading = joined(heading);
                return;
            }
            record.page = joined(record.page);
            // The limit is checked on the trimmed, normalized page, while the joined page is
            // stored as it is.
            if (TAVFormat::Normalize(record.page.trimmed()).size() > IndexData::MaxPageLength)
                throw PageTooLong();
        });
    } catch (const PageTooLong &) {
        m_ui.Message(QStringLiteral("The text would make a page longer than %1 characters, the "
                                    "longest the index keeps. No record was changed.")
                         .arg(IndexData::MaxPageLength),
            NoticeTitle, Interaction::Icon::Critical);
        return UtilityResult::Of(UtilityResult::Outcome::Refused);
    }
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    // The count is the number of records selected.
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {},
        qint64(records.size()) };
}

} // namespace tav
