#include "commands/utilities/Repagination.h"

#include "commands/edit/RecordBatch.h"
#include "commands/utilities/LocatorEdit.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "storage/ViewRecordIds.h"

#include <algorithm>

namespace tav {

namespace {

// The pages the chapters before the current one take up, walking the locators in page order.
class ChapterOffsets
{
public:
    explicit ChapterOffsets(bool oneSided)
        : m_oneSided(oneSided)
    {
    }

    // A locator of chapter (0 when it names none) with its first and last page values.
    void See(int chapter, int firstPage, int lastPage)
    {
        // The chapter before is closed before this locator's pages count, so that the first
        // locator of a chapter adds to its own chapter's length and not to the last one's.
        if (chapter != 0 && chapter != m_chapter) {
            m_chapter = chapter;
            m_before += m_highest;
            if (!m_oneSided && m_highest % 2 == 1)
                ++m_before; // a two-sided chapter ends on an even page
            m_highest = 0;
        }
        m_highest = std::max({ m_highest, firstPage, lastPage });
    }

    qint64 PagesBefore() const { return m_before; }

private:
    bool m_oneSided;
    int m_chapter = 1;
    qint64 m_before = 0;
    int m_highest = 0;
};

} // namespace

Repagination::Repagination(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString Repagination::Verb()
{
    return QStringLiteral("Repaginate");
}

UtilityResult Repagination::Run(const Settings &settings)
{
    const qint64 firstPage = settings.startingPage.trimmed().toInt();
    const int section = LocatorEdit::PartValue(settings.section);
    Locators locator = LocatorEdit::ForIndex(m_session);
    ChapterOffsets offsets(settings.oneSided);
    qint64 changed = 0;
    RecordBatch::Result done
        = RecordBatch::Of(m_session, m_ui)
              .Rewrite(
                  ViewRecordIds::InOrder(m_session.ViewIndex(), ViewRecordIds::Order::PageOrdered),
                  Verb(), QStringLiteral("Repaginating..."), [&](IndexRecord &record) {
                      if (!LocatorEdit::HoldsLocator(record.page))
                          return;
                      locator.SeparateLocator(record.page);
                      const int chapter = LocatorEdit::PartValue(locator.Chapter());
                      if (settings.wholeIndex)
                          offsets.See(chapter, locator.Page1Val(), locator.Page2Val());
                      else if (chapter != section)
                          return;
                      if (!locator.Volume().isEmpty() || chapter == 0 || locator.Page1Val() == 0)
                          return;
                      const qint64 shift = offsets.PagesBefore() + firstPage - 1;
                      locator.SetPage1(QString::number(locator.Page1Val() + shift));
                      if (!locator.Page2().isEmpty())
                          locator.SetPage2(QString::number(locator.Page2Val() + shift));
                      locator.SetVolume(QString());
                      locator.SetChapter(QString());
                      record.page = locator.FormLocator();
                      ++changed;
                  });
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {}, changed };
}

} // namespace tav
