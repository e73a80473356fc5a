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
// selects them. Without a selection Copy takes the current cell's text; the edit box keeps
// its own keys for its text.
class RecordClipboardCommands : public QObject
{
public:
    RecordClipboardCommands(MainActions &actions, IndexSession &session,
        std::function<TAVGrid *()> grid, QObject *parent = nullptr);

private:
    void Copy(bool cut);
    void Paste(bool fromPlainText);
    TAVGrid *OpenGrid() const;

    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
};

} // namespace tav
