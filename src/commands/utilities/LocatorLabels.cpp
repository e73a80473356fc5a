/*
 * Sets or clears the volume or chapter part of each locator in the view, using a copied
 * entry-locator parser inside one RecordBatch rewrite, so the pass is a single undo step. Verb and
 * WorkingText build the command and progress wording from the two enums. Run returns the changes
 * and a count of the locators it rewrote.
 */
#include "commands/utilities/LocatorLabels.h"

#include "commands/edit/RecordBatch.h"
#include "commands/utilities/LocatorEdit.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "storage/ViewRecordIds.h"

namespace tav {

LocatorLabels::LocatorLabels(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString LocatorLabels::Verb(Action action, Part part)
{
    return QStringLiteral("%1 %2 Labels")
        .arg(action == Action::Add ? QStringLiteral("Add") : QStringLiteral("Remove"),
            part == Part::Volume ? QStringLiteral("Volume") : QStringLiteral("Chapter"));
}

QString LocatorLabels::WorkingText(Action action, Part part)
{
    return QStringLiteral("TAV Index is %1 your %2 label.")
        .arg(action == Action::Add ? QStringLiteral("adding") : QStringLiteral("removing"),
            part == Part::Volume ? QStringLiteral("volume") : QStringLiteral("chapter"));
}

QString LocatorLabels::LabelWithoutSeparator(const QString &label, const QString &separator)
{
    // Only one character is dropped: with a one-character separator such as ":", the label "Vol
    // 2:" becomes "Vol 2". An empty separator leaves the label untouched.
    return !separator.isEmpty() && label.endsWith(separator) ? label.chopped(1) : label;
}

UtilityResult LocatorLabels::Run(Action action, Part part, const QString &label)
{
    Locators locator = LocatorEdit::ForIndex(m_session);
    const QString separator
        = part == Part::Volume ? locator.VolumeInputSeparator() : locator.ChapterInputSeparator();
    // Remove passes an empty value, so the Set call below clears the part; an Add with an empty
    // label does the same.
    const QString value
        = action == Action::Add ? LabelWithoutSeparator(label, separator) : QString();
    IndexData &view = m_session.ViewIndex();
    qint64 labelled = 0;
    RecordBatch::Result done = RecordBatch::Of(m_session, m_ui)
                                   .Rewrite(ViewRecordIds::InViewOrder(view), Verb(action, part),
                                       action == Action::Add ? QStringLiteral("Adding labels...")
                                                             : QStringLiteral("Removing labels..."),
                                       [&](IndexRecord &record) {
                                           // Cross-references and empty pages are skipped and not
                                           // counted.
                                           if (!LocatorEdit::HoldsLocator(record.page))
                                               return;
                                           // The one parser is reused for every record, and this
                                           // record's page is separated into it before the part is
                                           // set, so the locator formed below starts from this
                                           // page.
                                           locator.SeparateLocator(record.page);
                                           if (part == Part::Volume)
                                               locator.SetVolume(value);
                                           else
                                               locator.SetChapter(value);
                                           record.page = locator.FormLocator();
                                           // Every locator that reaches here is counted, even one
                                           // that already had the same label.
                                           ++labelled;
                                       });
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {}, labelled };
}

} // namespace tav
