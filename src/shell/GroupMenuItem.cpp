/*
 * Works out the Group item's visibility, caption and pattern from the grouping state, the marked
 * rows and the selected text.
 */
#include "shell/GroupMenuItem.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString PlainCaption = u"&Group"_s;

} // namespace

GroupMenuItem GroupMenuItem::ForCell(bool grouped, int markedRows, const QString &selectedText)
{
    // Example: no marked rows and the selection "Smith" give "Group by 'Smith'" with pattern
    // "Smith", hidden while already grouped.
    if (markedRows == 0 && !selectedText.isEmpty())
        return { !grouped, u"Group by '"_s + selectedText + u'\'', selectedText };
    // Marked rows keep the plain item visible even while the view is grouped.
    return { !grouped || markedRows > 0, PlainCaption, QString() };
}

GroupMenuItem GroupMenuItem::ForPreview(bool grouped)
{
    return { !grouped, PlainCaption, QString() };
}

} // namespace tav
