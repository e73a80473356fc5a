#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;
class ViewWindow;

// The Tools menu's record utilities in the window: Add Prefix and Add Suffix and Change
// Page Number on the grid's selection, the page tools, the removal of duplicate and deleted
// records, maiden names, labels and the conversion of old formatting on the view. Each runs
// the command layer's utility with the grid's row committed and shows what changed.
class RecordUtilityCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open); view the window whose view
    // the utilities may switch; dialogs parents the dialogs.
    RecordUtilityCommands(MainActions &actions, IndexSession &session,
        std::function<TAVGrid *()> grid, std::function<ViewWindow &()> view, QWidget *dialogs);

    void AddAffix(bool prefix);
    void ChangePageNumber();
    void RenumberPages();
    void Repaginate();
    void VolumeChapterLabels();

private:
    // The grid with its row committed; null while no index is open.
    TAVGrid *Commit();
    // The grid's selection, in the order it was made.
    static std::vector<RecordId> SelectionOf(const TAVGrid &grid);
    // Tells the session what a utility changed that leaves that to its caller; true when the
    // utility did not refuse its input.
    bool Show(const UtilityResult &result);
    // Runs a utility over the view that needs no dialog.
    void RunOnView(const std::function<UtilityResult()> &run);

    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
    std::function<ViewWindow &()> m_view;
    QWidget *m_dialogs;
};

} // namespace tav
