/*
 * Builds the texts of the status bar's four boxes from the index's view state, plus the widest
 * text each box must fit.
 */
#include "ui/window/StatusTexts.h"

#include "storage/IndexData.h"

#include <QStringList>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

QString StatusTexts::SortMethodName(int sortMethod)
{
    static const QStringList names = { u"ASCII"_s, u"Letter by Letter (ISO)"_s,
        u"Word by Word (ISO)"_s, u"Letter by Letter (CMS)"_s, u"Word by Word (CMS)"_s };
    // value() returns an empty string for a method outside 0 to 4 instead of failing.
    return names.value(sortMethod);
}

StatusTexts StatusTexts::For(
    int sortMethod, bool indexOpen, int sortMode, bool grouped, bool filtered, int recordCount)
{
    StatusTexts texts;
    texts.sortMethod = SortMethodName(sortMethod);
    if (!indexOpen)
        return texts;
    switch (sortMode) {
    case IndexData::Sorted:
        texts.viewMode = u"Sorted"_s;
        break;
    case IndexData::PageOrdered:
        texts.viewMode = u"Page Ordered"_s;
        break;
    // Any mode other than Sorted or PageOrdered is shown as As Entered.
    default:
        texts.viewMode = u"As Entered"_s;
        break;
    }
    // A grouped view is shown in parentheses, for example "(Sorted)".
    if (grouped)
        texts.viewMode = u'(' + texts.viewMode + u')';
    texts.recordCount = QString::number(recordCount);
    // Without a filter the box stays empty.
    if (filtered)
        texts.filter = u" Filtered"_s;
    return texts;
}

QString StatusTexts::WidestSortMethod()
{
    // The widest texts carry padding spaces, so the box is sized with room around its text.
    return u" Letter by Letter (CMS)"_s;
}

QString StatusTexts::WidestViewMode()
{
    return u" (Page Ordered) "_s;
}

QString StatusTexts::WidestRecordCount()
{
    return u" 000000 "_s;
}

QString StatusTexts::WidestFilter()
{
    return u" Filtered "_s;
}

} // namespace tav
