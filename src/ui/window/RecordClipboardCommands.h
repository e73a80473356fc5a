#pragma once

#include <QObject>

#include <functional>

class QMimeData;

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;

// The Edit menu's Copy, Cut, Paste and Paste as Records for whole records: the grid's
// selection goes onto the clipboard as the program's own type beside plain tab-separated
// text, so no file is written anywhere; a paste adds the records at the end of the index and
// selects them. Without a selection Copy and Cut take the open edit box's selection or the
// current cell's text, and Paste puts text from the clipboard into the cell.
class RecordClipboardCommands : public QObject
{
public:
    RecordClipboardCommands(MainActions &actions, IndexSession &session,
        std::function<TAVGrid *()> grid, QObject *parent = nullptr);

private:
    void Copy(bool cut);
    void Paste(bool fromPlainText);
    TAVGrid *OpenGrid() const;
    static void CopyCell(TAVGrid &grid, bool cut);
    static void PasteIntoCell(TAVGrid &grid);
    // Whether the caret's cell is a heading or page that may be typed into.
    static bool CellTakesText(const TAVGrid &grid);

    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
};

} // namespace tav
