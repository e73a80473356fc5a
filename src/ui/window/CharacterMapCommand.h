#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tav {

class GridPane;
class IndexSession;
class MainActions;

// Tools, Character Map: the character chosen in the map is typed at the caret of the open
// edit box, or at the end of the current cell, which is opened for it.
class CharacterMapCommand : public QObject
{
public:
    // pane gives the open index's grid and edit box (null while none is open); dialogs is the
    // window the map belongs to.
    CharacterMapCommand(MainActions &actions, IndexSession &session,
        std::function<GridPane *()> pane, QWidget *dialogs);

private:
    void Run();

    IndexSession &m_session;
    std::function<GridPane *()> m_pane;
    QWidget *m_dialogs;
};

} // namespace tav
