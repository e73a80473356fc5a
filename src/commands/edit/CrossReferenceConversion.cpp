#include "commands/edit/CrossReferenceConversion.h"

#include "commands/edit/HeadingDuplicate.h"
#include "commands/edit/SortByPageRefusal.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"

#include <QStringList>

#include <algorithm>

namespace tav {

namespace {

const QString SeeAlsoPrefix = QStringLiteral("see also ");
const QString SeePrefix = QStringLiteral("see ");
const QString PartSeparator = QStringLiteral(", ");

// The parts of a "see" target as Main to Sub3: a target of more than four parts keeps the
// rest in its last.
QStringList TargetParts(const QString &target)
{
    QStringList parts = target.split(PartSeparator);
    while (parts.size() > IndexRecord::HeadingLevels) {
        parts[parts.size() - 2] += PartSeparator + parts.last();
        parts.removeLast();
    }
    return parts;
}

// The headings of record from Main down to its deepest one in use.
QStringList HeadingPath(const IndexRecord &record)
{
    QStringList path;
    for (int level = 0; level < record.LevelsUsed(); ++level)
        path.append(record.headings[size_t(level)]);
    return path;
}

bool HeadingsAre(const IndexData &view, const QStringList &parts)
{
    const QString headings[] = { view.Main(), view.Sub1(), view.Sub2(), view.Sub3() };
    for (int level = 0; level < IndexRecord::HeadingLevels; ++level) {
        if (headings[level] != parts.value(level))
            return false;
    }
    return true;
}

} // namespace

CrossReferenceConversion::CrossReferenceConversion(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

RecordBatch::Result CrossReferenceConversion::Run(RecordId record)
{
    if (SortByPageRefusal::Refused(m_session, m_ui, QStringLiteral("Convert Cross-references")))
        return {};
    const std::optional<IndexRecord> reference = m_session.Records().Read(record);
    if (reference && reference->page.startsWith(SeeAlsoPrefix, Qt::CaseInsensitive))
        return SeeAlso(*reference, reference->page.mid(SeeAlsoPrefix.size()).trimmed());
    if (reference && reference->page.startsWith(SeePrefix, Qt::CaseInsensitive))
        return See(*reference, reference->page.mid(SeePrefix.size()).trimmed());
    UserMessages::Notice(m_ui,
        QStringLiteral(
            "This function requires a cross-reference in the Page field. None could be found."));
    return {};
}

RecordBatch::Result CrossReferenceConversion::SeeAlso(
    const IndexRecord &reference, const QString &target)
{
    const int level = reference.LevelsUsed();
    if (level == 0 || target.isEmpty())
        return {};
    // The deepest heading gives way to the target; the levels above it are dropped, so that
    // the target becomes a Main heading.
    return CopyUnder(Heading { reference.id, level }, reference, { target });
}

RecordBatch::Result CrossReferenceConversion::See(
    const IndexRecord &reference, const QString &target)
{
    const std::optional<Heading> heading = FindTarget(target);
    if (!heading || reference.LevelsUsed() == 0)
        return {};
    // The whole heading of the reference takes the target's place, however deep either is,
    // so that no level of the reference is lost and no empty level is put in.
    return CopyUnder(*heading, reference, HeadingPath(reference));
}

std::optional<CrossReferenceConversion::Heading> CrossReferenceConversion::FindTarget(
    const QString &target)
{
    if (target.isEmpty())
        return std::nullopt;
    IndexData &view = m_session.ViewIndex();
    if (view.FindBySortKey(QStringLiteral(">="), target, {}, {}, {}) && view.Main() == target)
        return Heading { RecordId(view.Record()), 1 };
    const QStringList parts = TargetParts(target);
    if (view.FindBySortKey(
            QStringLiteral(">="), parts.value(0), parts.value(1), parts.value(2), parts.value(3))
        && HeadingsAre(view, parts))
        return Heading { RecordId(view.Record()), int(parts.size()) };
    return std::nullopt;
}

RecordBatch::Result CrossReferenceConversion::CopyUnder(
    const Heading &heading, const IndexRecord &reference, const QStringList &path)
{
    std::vector<RecordId> run
        = HeadingDuplicate(m_session, m_ui).RunAround(heading.record, heading.level);
    run.erase(std::remove(run.begin(), run.end(), reference.id), run.end());

    std::vector<IndexRecord> copies;
    for (const IndexRecord &source : m_session.Records().Read(run)) {
        QStringList headings = path;
        for (int level = heading.level; level < IndexRecord::HeadingLevels; ++level)
            headings.append(source.headings[size_t(level)]);
        IndexRecord copy;
        for (int level = 0; level < IndexRecord::HeadingLevels; ++level)
            copy.headings[size_t(level)] = headings.value(level);
        copy.page = source.page;
        copies.push_back(std::move(copy));
    }
    // A reference with nothing to copy stays: taking it out alone would only lose it.
    if (copies.empty())
        return {};

    EditStep step(
        *m_session.ViewIndex().DatabaseObject(), m_ui, Name(), m_session.Settings().UndoSteps);
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    RecordBatch::Result result
        = batch.AddRecords(std::move(copies), Name(), QStringLiteral("Converting..."));
    if (!result.done)
        return {};
    batch.Remove({ reference.id }, Name());
    result.changes = step.Commit();
    return result;
}

} // namespace tav
