#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;

// The Edit menu's commands that add whole entries or headings to the data-entry grid's
// record selection: Select Entry (the records with the current row's four headings), Select
// Heading (the records under its heading at the caret's column) and Select Record, and the
// right click on a row heading, which selects that row's entry. The records are the run
// around the current row in the view, so a selection never reaches past its neighbours.
class EntrySelectCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open).
    EntrySelectCommands(MainActions &actions, IndexSession &session,
        std::function<TAVGrid *()> grid, QObject *parent = nullptr);

    // The current row's entry, added to the selection, or in place of it when replace.
    void SelectEntry(bool replace);
    // The records under the current row's heading at the caret's column (Main to Sub3; any
    // other column beeps), added to the selection, or in place of it when replace.
    void SelectHeading(bool replace);
    // The current record added to the selection.
    void SelectRecord();

private:
    // True, with a notice naming the command, while headings are sorted by page; also true
    // while no index is open.
    bool RefusedWhileSortedByPage(const QString &commandName);
    // Selects the run sharing the current row's headings to levels, after committing the row
    // (and clearing the selection when replace); a failure message names the command.
    void SelectRun(int levels, bool replace, const QString &commandName);
    // The open index's grid with its row committed; null while no index is open.
    TAVGrid *PreparedGrid(bool replace);

    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
};

} // namespace tav
