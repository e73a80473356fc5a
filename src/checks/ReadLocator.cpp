#include "checks/ReadLocator.h"

#include "text/Locators.h"

namespace tav {

ReadLocator ReadLocator::From(Locators &locators, const QString &text)
{
    locators.SeparateLocator(text);
    ReadLocator locator;
    locator.text = text;
    locator.volume = locators.Volume();
    locator.chapter = locators.Chapter();
    locator.first = locators.Page1Val();
    locator.italic = locators.Page1Prefix().contains(QStringLiteral("/i1"), Qt::CaseInsensitive);
    const QString &start = locators.Page1();
    const QString &endText = locators.Page2();
    locator.isRange = !endText.isEmpty() || locators.Page2Val() > 0;
    locator.last = locators.Page2Val();
    if (locator.isRange && !locators.IsRomanPage()) {
        locator.endLonger = endText.size() > start.size();
        // "153-9" is printed style for 153-159, not a range that runs backwards.
        if (!endText.isEmpty() && endText.size() < start.size())
            locator.last = (start.left(start.size() - endText.size()) + endText).toInt();
    }
    return locator;
}

bool ReadLocator::Covers(const ReadLocator &single) const
{
    return isRange && single.first > 0 && !single.isRange && volume == single.volume
        && chapter == single.chapter && single.first >= first
        && single.first <= last
        // An italic page beside a plain range refers to a figure or table within it.
        && !(single.italic && !italic);
}

} // namespace tav
