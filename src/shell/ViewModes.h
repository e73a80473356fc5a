#pragma once

#include "storage/SqlCriteria.h"

#include <QString>
#include <QtGlobal>

namespace tav {

class IndexSession;
class ViewWindow;

// The one way the view of the open index changes: the whole index as entered, sorted or in
// page order, or a group of its records. The mode shown is kept in the index style as
// "Sort Mode", which is saved with the index. A group that cannot be shown (no records, no
// criteria, an engine failure) returns the view to As Entered with a message.
class ViewModes
{
public:
    enum Mode : int { AsEntered = 0, Sorted = 1, PageOrdered = 2, Grouped = 3 };

    ViewModes(IndexSession &session, ViewWindow &window);

    int ViewMode() const;
    // Shows the whole index in an order (0 to 2), or groups it on the Main heading of the
    // grid's current row (3). Nothing happens when mode is the mode shown. In the whole
    // index the grid keeps its current row (with the "Seek Current" setting) and its marked
    // rows where the new view holds them. Switching to Sorted deletes the blank records
    // that sort first. False, with a message, when the view asked for is not shown.
    bool SetViewMode(int mode);
    // Groups the records whose headings contain pattern (a level prefix such as "s:" limits
    // it to one level); an empty pattern does nothing.
    bool GroupByText(const QString &pattern);
    // Groups the records whose Main heading is main, letter case ignored.
    bool GroupOnMain(const QString &main);
    // Groups the records marked in their "Selected" field.
    bool ShowSelectedGroup();
    // Shows again a group the view held before (its GroupSQL).
    bool ShowGroup(const SqlCriteria &criteria);
    // After an index was opened: its stored filter and its stored order (Sorted or Page
    // Ordered; other modes start As Entered), without seeking any record.
    void RestoreStoredView();

private:
    void OpenPlainView(int mode);
    bool OpenGroup(const SqlCriteria &criteria);
    bool GroupFailed(const QString &message);
    void RemoveLeadingBlanks();
    QString CurrentMain();
    qint32 FirstRecord();

    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
