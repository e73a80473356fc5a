/*
 * Turns one edit Request into one RecordBatch operation. Run first returns an empty result for an
 * empty selection or for a field that RefuseField turns down with a notice. It then dispatches by
 * kind: flag changes go to SetFlag, duplications to AddCopies with an optional edit of each copy,
 * and in-place edits to Rewrite with a HeadingSwap or HeadingShift call. The current-record kinds
 * go to RunOnCurrent, and Paste Pages adds new records under each selected one. The swap options
 * are rebuilt from the session's style on every run.
 */
#include "commands/edit/RecordEditCommand.h"

#include "commands/edit/CrossReferenceConversion.h"
#include "commands/edit/HeadingDuplicate.h"
#include "commands/edit/HeadingPropagation.h"
#include "commands/edit/HeadingShift.h"
#include "commands/edit/PageCollection.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/Interaction.h"
#include "storage/ViewRecordIds.h"

#include <QStringList>

namespace tav {

namespace {

using Kind = RecordEditCommand::Kind;

const QString NoticeTitle = QStringLiteral("Notice");
const QString IllegalTitle = QStringLiteral("Illegal action");

// Drops empty entries: {"a", "", "b"} gives {"a", "b"}.
QStringList WithoutEmpty(const QStringList &words)
{
    QStringList kept;
    for (const QString &word : words) {
        if (!word.isEmpty())
            kept.append(word);
    }
    return kept;
}

HeadingSwap::Mode SwapModeAbove(int field)
{
    // Gives the Mode whose underlying value is field minus 2: Sub1 (field 2) gives value 0, and
    // Sub2 (field 3) gives 1.
    return HeadingSwap::Mode(field - 2);
}

} // namespace

// Uses the session's own Interaction for notices and progress.
RecordEditCommand::RecordEditCommand(IndexSession &session)
    : RecordEditCommand(session, session.Ui())
{
}

RecordEditCommand::RecordEditCommand(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

// Most names are literals. The heading-duplicate, cross-reference and propagation names come from
// those classes. PastePages, like any value outside the listed enumerators, falls through to the
// final return.
QString RecordEditCommand::Verb(Kind kind)
{
    switch (kind) {
    case Kind::Duplicate:
        return QStringLiteral("Duplicate");
    case Kind::DuplicateSwap:
        return QStringLiteral("Duplicate and Swap");
    case Kind::DuplicateSwapCombine:
        return QStringLiteral("Duplicate, Swap and Combine");
    case Kind::Swap:
        return QStringLiteral("Swap");
    case Kind::Combine:
        return QStringLiteral("Combine");
    case Kind::Promote:
        return QStringLiteral("Promote");
    case Kind::Demote:
        return QStringLiteral("Demote");
    case Kind::ShiftLeft:
        return QStringLiteral("Shift Left");
    case Kind::ShiftRight:
        return QStringLiteral("Shift Right");
    case Kind::ShiftLeftToMain:
        return QStringLiteral("Shift Left to Main");
    case Kind::Mark:
        return QStringLiteral("Mark");
    case Kind::Unmark:
        return QStringLiteral("Unmark");
    case Kind::Delete:
        return QStringLiteral("Delete");
    case Kind::Undelete:
        return QStringLiteral("Undelete");
    case Kind::DuplicateEntry:
        return HeadingDuplicate::Name(HeadingDuplicate::Scope::Entry);
    case Kind::DuplicateHeading:
        return HeadingDuplicate::Name(HeadingDuplicate::Scope::Heading);
    case Kind::DuplicateMainHeading:
        return HeadingDuplicate::Name(HeadingDuplicate::Scope::MainHeading);
    case Kind::ConvertCrossReference:
        return CrossReferenceConversion::Name();
    case Kind::PropagateHeading:
        return HeadingPropagation::Name();
    case Kind::PastePages:
        break;
    }
    return QStringLiteral("Paste Pages");
}

// Ignore words are lower-cased and have their empty entries dropped. SmartSwap words only have
// their empty entries dropped and keep their case.
SwapOptions RecordEditCommand::SwapRules() const
{
    const IndexStyle &style = m_session.Style();
    SwapOptions options;
    for (const QString &word : WithoutEmpty(style.IgnoreWords))
        options.ignoreWords.append(word.toLower());
    options.useSmartSwap = style.UseSmartSwap;
    options.smartSwapWords = WithoutEmpty(style.SmartSwapWords);
    options.adjustCaps = style.AdjustCaps;
    return options;
}

void RecordEditCommand::Notice(const QString &text, const QString &title)
{
    m_ui.Message(text, title, Interaction::Icon::Information);
}

// Returns true after showing a notice, except for DuplicateHeading and PropagateHeading, which
// refuse silently outside Main..Sub3. Kinds without a case are never refused.
bool RecordEditCommand::RefuseField(Kind kind, int field)
{
    switch (kind) {
    case Kind::Combine:
        if (HeadingShift::IsRaisable(field))
            return false;
        Notice(QStringLiteral("You cannot Combine text in the main heading or page fields."),
            NoticeTitle);
        return true;
    case Kind::DuplicateSwapCombine:
        if (HeadingShift::IsRaisable(field))
            return false;
        Notice(QStringLiteral("You cannot combine a Main heading."), NoticeTitle);
        return true;
    case Kind::Promote:
        if (HeadingShift::IsRaisable(field))
            return false;
        Notice(QStringLiteral("You cannot promote text in the main heading or page fields."),
            NoticeTitle);
        return true;
    case Kind::Demote:
        if (!HeadingShift::IsLowerable(field)) {
            Notice(
                QStringLiteral("You cannot demote text in the sub3 or page fields."), NoticeTitle);
            return true;
        }
        // Example: with one subheading level, demoting Sub1 (field 2) is refused, while Main
        // (field 1) passes.
        if (field > m_session.Style().SubheadingLevels) {
            Notice(QStringLiteral("You must increase the number of subheading levels in order to "
                                  "demote text in this heading level."),
                NoticeTitle);
            return true;
        }
        return false;
    case Kind::ShiftLeft:
        if (HeadingShift::IsRaisable(field))
            return false;
        Notice(QStringLiteral("Cannot Shift Left field \"Main\"."), IllegalTitle);
        return true;
    case Kind::ShiftRight:
        if (HeadingShift::IsLowerable(field))
            return false;
        Notice(QStringLiteral("Cannot Shift Right field \"Sub3\"."), IllegalTitle);
        return true;
    case Kind::DuplicateHeading:
    case Kind::PropagateHeading:
        // Only the window reaches these, with the caret in a heading's column.
        return field < HeadingShift::Main || field > HeadingShift::Sub3;
    case Kind::ShiftLeftToMain:
        if (HeadingShift::IsRaisable(field))
            return false;
        Notice(QStringLiteral("You cannot 'Shift Left to Main' the \"Main\" field or any "
                              "non-subheading field."),
            IllegalTitle);
        return true;
    default:
        return false;
    }
}

RecordBatch::Result RecordEditCommand::Run(const Request &request)
{
    // An empty selection returns an empty result with no notice.
    if (request.records.empty() || RefuseField(request.kind, request.field))
        return {};
    const QString verb = Verb(request.kind);
    const std::vector<RecordId> &ids = request.records;
    const int field = request.field;
    const ProgramSettings &settings = m_session.Settings();
    // The rules are read once, so every record in the batch is swapped alike.
    const HeadingSwap swap(SwapRules());
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    switch (request.kind) {
    case Kind::Mark:
    case Kind::Unmark:
        // The verb becomes the name of the undo step.
        return batch.SetFlag(ids, RecordStore::Flag::Marked, request.kind == Kind::Mark, verb);
    case Kind::Delete:
    case Kind::Undelete:
        return batch.SetFlag(ids, RecordStore::Flag::Deleted, request.kind == Kind::Delete, verb);
    case Kind::Duplicate:
        // No edit is passed, so each copy matches its source.
        return batch.AddCopies(ids, verb, QStringLiteral("Duplicating..."), {});
    case Kind::DuplicateSwap:
        return batch.AddCopies(ids, verb, QStringLiteral("Duplicating..."),
            [&](IndexRecord &record) { swap.Apply(record, HeadingSwap::Mode::MainSub1); });
    case Kind::DuplicateSwapCombine:
        return batch.AddCopies(
            ids, verb, QStringLiteral("Duplicating..."), [&](IndexRecord &record) {
                // Each copy is swapped first and then has field raised with a space joiner; the
                // raise works on the already swapped headings.
                swap.Apply(record, SwapModeAbove(field));
                HeadingShift::Raise(record, field, QStringLiteral(" "));
            });
    case Kind::Swap:
        return batch.Rewrite(ids, verb, QStringLiteral("Swapping..."),
            [&](IndexRecord &record) { swap.Apply(record, request.mode); });
    case Kind::Combine:
        return batch.Rewrite(ids, verb, QStringLiteral("Combining..."),
            [&](IndexRecord &record) { HeadingShift::Raise(record, field, QStringLiteral(" ")); });
    case Kind::Promote: {
        // A separator the caller gives, even an empty one, is used as it is; the setting applies
        // only when none is given.
        const QString joiner = request.with.value_or(settings.PromoteSeparator);
        return batch.Rewrite(ids, verb, QStringLiteral("Promoting..."), [&](IndexRecord &record) {
            // atCaret picks the variants that move only part of the field's text.
            if (request.atCaret)
                HeadingShift::RaiseFirstPart(record, field, joiner);
            else
                HeadingShift::Raise(record, field, joiner);
        });
    }
    case Kind::Demote: {
        const QString separator = request.with.value_or(settings.DemoteSeparator);
        return batch.Rewrite(ids, verb, QStringLiteral("Demoting..."), [&](IndexRecord &record) {
            if (request.atCaret)
                HeadingShift::LowerLastPart(record, field, separator);
            else
                HeadingShift::Lower(record, field, separator);
        });
    }
    case Kind::ShiftLeft:
        return batch.Rewrite(ids, verb, QStringLiteral("Shifting..."),
            [&](IndexRecord &record) { HeadingShift::ShiftLeft(record, field); });
    case Kind::ShiftRight:
        return batch.Rewrite(ids, verb, QStringLiteral("Shifting..."),
            [&](IndexRecord &record) { HeadingShift::ShiftRight(record, field); });
    case Kind::ShiftLeftToMain:
        return batch.Rewrite(ids, verb, QStringLiteral("Shifting..."),
            [&](IndexRecord &record) { HeadingShift::ShiftLeftToMain(record, field); });
    case Kind::DuplicateEntry:
    case Kind::DuplicateHeading:
    case Kind::DuplicateMainHeading:
    case Kind::ConvertCrossReference:
    case Kind::PropagateHeading:
        return RunOnCurrent(request);
    case Kind::PastePages:
        break;
    }
    // The page text is parsed once. Records for every target are gathered first, so that a single
    // AddRecords call makes one undo step. When nothing is gathered, nothing is added and an empty
    // result is returned.
    const PageCollection pages = PageCollection::FromText(request.pages);
    std::vector<IndexRecord> added;
    for (const IndexRecord &target : m_session.Records().Read(ids)) {
        for (IndexRecord &record : pages.RecordsUnder(target))
            added.push_back(std::move(record));
    }
    if (added.empty())
        return {};
    return batch.AddRecords(std::move(added), verb, QStringLiteral("Pasting pages..."));
}

RecordBatch::Result RecordEditCommand::RunOnCurrent(const Request &request)
{
    // front() is reached only through Run, which has already returned for an empty selection.
    const RecordId current = request.records.front();
    switch (request.kind) {
    case Kind::DuplicateEntry:
        return HeadingDuplicate(m_session, m_ui).Run(HeadingDuplicate::Scope::Entry, current);
    case Kind::DuplicateHeading:
        return HeadingDuplicate(m_session, m_ui)
            .Run(HeadingDuplicate::Scope::Heading, current, request.field);
    case Kind::DuplicateMainHeading:
        return HeadingDuplicate(m_session, m_ui).Run(HeadingDuplicate::Scope::MainHeading, current);
    case Kind::ConvertCrossReference:
        return CrossReferenceConversion(m_session, m_ui).Run(current);
    default:
        break;
    }
    // PropagateHeading reads the current record as it stands. If the record cannot be read,
    // nothing runs. Otherwise the record is passed with the record ids in view order.
    const std::optional<IndexRecord> before = m_session.Records().Read(current);
    if (!before)
        return {};
    return HeadingPropagation(m_session, m_ui)
        .Run(*before, request.field, request.with.value_or(QString()),
            ViewRecordIds::InViewOrder(m_session.ViewIndex()));
}

} // namespace tav
