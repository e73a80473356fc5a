/*
 * Replaces the first page of each selected record's locator with a typed number, using a copied
 * entry-locator parser inside one RecordBatch. After the run it tells the user if cross-references
 * were skipped.
 */
#include "commands/utilities/PageNumberChange.h"

#include "commands/edit/RecordBatch.h"
#include "commands/utilities/LocatorEdit.h"
#include "storage/Interaction.h"

namespace tav {

PageNumberChange::PageNumberChange(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString PageNumberChange::Verb()
{
    return QStringLiteral("Change Page Number");
}

void PageNumberChange::RefuseWithoutSelection(Interaction &ui)
{
    ui.Message(QStringLiteral("You must select one or more records to use this function."),
        QStringLiteral("Change Page Numbers"), Interaction::Icon::Information);
}

UtilityResult PageNumberChange::Run(const std::vector<RecordId> &records, const QString &newPage)
{
    // An empty selection, or a new page whose leading digits are 0 or absent, is refused without a
    // message; showing RefuseWithoutSelection is left to the caller.
    if (records.empty() || LocatorEdit::NumberAtStart(newPage.trimmed()) <= 0)
        return UtilityResult::Of(UtilityResult::Outcome::Refused);
    Locators locators = LocatorEdit::ForIndex(m_session);
    bool crossReferenceMet = false;
    RecordBatch::Result done = RecordBatch::Of(m_session, m_ui)
                                   .Rewrite(records, Verb(), QStringLiteral("Changing pages..."),
                                       [&](IndexRecord &record) {
                                           // Only cross-references are skipped; every other page,
                                           // empty ones included, takes newPage as its first page.
                                           if (LocatorEdit::IsCrossReference(record.page)) {
                                               crossReferenceMet = true;
                                               return;
                                           }
                                           locators.SeparateLocator(record.page);
                                           locators.SetPage1(newPage);
                                           record.page = locators.FormLocator();
                                       });
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    // The notice appears only after a finished run; a cancelled run returns above without it.
    if (crossReferenceMet) {
        m_ui.Message(QStringLiteral("You selected some records that contained cross-references. "
                                    "Those records were not modified."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
    }
    // The count is the number of selected records, cross-references included.
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {},
        qint64(records.size()) };
}

} // namespace tav
