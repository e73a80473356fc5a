#pragma once

#include <QString>

namespace tav {

// The Group item of the grid cell's context menu and of the preview's: whether it shows,
// its caption and what it groups by.
struct GroupMenuItem
{
    bool visible = false;
    QString caption;
    // The text to group by (ViewModes::GroupByText); empty for the Grouped command, or in
    // the preview for the Main heading of the line under the pointer.
    QString pattern;

    bool operator==(const GroupMenuItem &) const = default;

    // Hidden while the view is grouped and no row is marked; groups by the text selected in
    // the cell being edited when no row is marked.
    static GroupMenuItem ForCell(bool grouped, int markedRows, const QString &selectedText);
    static GroupMenuItem ForPreview(bool grouped);
};

} // namespace tav
