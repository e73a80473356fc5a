/*
 * Shifts the page, chapter or volume numbers of the view's locators that fall in a typed range by
 * a signed step, in one RecordBatch rewrite that is a single undo step. Run first asks the user to
 * confirm, then checks the settings. It then parses each locator with a copied entry-locator
 * parser and writes back only the ones it renumbered.
 */
#include "commands/utilities/PageRenumbering.h"

#include "commands/edit/RecordBatch.h"
#include "commands/utilities/LocatorEdit.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/ViewRecordIds.h"

namespace tav {

namespace {

int NumberOf(const QString &text)
{
    // A field that is not a whole number reads as 0.
    return text.trimmed().toInt();
}

int ValueActedUpon(const Locators &locator, PageRenumbering::Part part)
{
    switch (part) {
    case PageRenumbering::Part::Chapter:
        return LocatorEdit::PartValue(locator.Chapter());
    case PageRenumbering::Part::Volume:
        return LocatorEdit::PartValue(locator.Volume());
    case PageRenumbering::Part::Page:
        break;
    }
    // Page, and any value outside the enum, use the value of the first page.
    return locator.Page1Val();
}

} // namespace

PageRenumbering::PageRenumbering(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString PageRenumbering::Verb()
{
    return QStringLiteral("Renumber Pages");
}

UtilityResult PageRenumbering::Run(const Settings &settings)
{
    if (m_ui.Message(QStringLiteral("This function REQUIRES that what you are renumbering contains "
                                    "Arabic numbers ONLY. If your index does not meet this "
                                    "requirment then you should cancel this operation. Continue?"),
            QStringLiteral("WARNING"), Interaction::Icon::Warning, Interaction::Buttons::YesNo)
        != Interaction::Answer::Yes)
        return UtilityResult::Of(UtilityResult::Outcome::Declined);
    const int start = NumberOf(settings.from);
    const int end = NumberOf(settings.to);
    // Decrement negates the step, so "by" 3 with decrement gives -3.
    const int step = settings.decrement ? -NumberOf(settings.by) : NumberOf(settings.by);
    // The lowest number of the range is summed in 64 bits, so a large typed step cannot overflow.
    // From 1 by 1 decrementing gives 0 and is refused; from 5 by 3 decrementing gives 2 and goes
    // ahead.
    if (qint64(start) + step <= 0) {
        m_ui.Message(QStringLiteral("Your settings will result in the possibility of page numbers "
                                    "less than 1. You must change your settings."),
            QStringLiteral("Notice"), Interaction::Icon::Critical);
        return UtilityResult::Of(UtilityResult::Outcome::Refused);
    }
    Locators locator = LocatorEdit::ForIndex(m_session);
    IndexData &view = m_session.ViewIndex();
    qint64 renumbered = 0;
    RecordBatch::Result done
        = RecordBatch::Of(m_session, m_ui)
              .Rewrite(ViewRecordIds::InViewOrder(view), Verb(), QStringLiteral("Renumbering..."),
                  [&](IndexRecord &record) {
                      if (!LocatorEdit::HoldsLocator(record.page))
                          return;
                      locator.SeparateLocator(record.page);
                      const int value = ValueActedUpon(locator, settings.actUpon);
                      // A part that reads as 0, or that lies outside from..to, is left as it is;
                      // both ends of the range are inclusive.
                      if (value <= 0 || value < start || value > end)
                          return;
                      switch (settings.actUpon) {
                      case Part::Page:
                          // Roman first pages are left as they are and are not counted.
                          if (locator.IsRomanPage())
                              return;
                          // Both ends of a range move together: with a step of 2, pages 12 to 15
                          // become 14 to 17.
                          locator.SetPage1(QString::number(locator.Page1Val() + step));
                          if (!locator.Page2().isEmpty())
                              locator.SetPage2(QString::number(locator.Page2Val() + step));
                          break;
                      case Part::Chapter:
                          // The part is written as a plain number, so any format codes it held are
                          // not carried over.
                          locator.SetChapter(QString::number(value + step));
                          break;
                      case Part::Volume:
                          locator.SetVolume(QString::number(value + step));
                          break;
                      }
                      record.page = locator.FormLocator();
                      ++renumbered;
                  });
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {}, renumbered };
}

} // namespace tav
