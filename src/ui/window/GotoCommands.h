#pragma once

#include "ui/window/Command.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace tav {

class ViewCommandWindow;
class ViewWindow;

// The Search menu's commands that take the grid to a record chosen by its content: Go to
// Entry, Browse (the grid follows the entry being typed), Go to Locator, Find All Pages For
// Entry, and Return To Last, which goes back to the row that was current when a new row was
// last started with Append New.
class GotoCommands : public QObject
{
    Q_OBJECT

public:
    GotoCommands(ViewCommandWindow &window, ViewWindow &view);

    // The grid's current record becomes the one Return To Last goes back to.
    void RememberCurrent();

private:
    void Bind(Command command, const std::function<void()> &work);
    void AskGotoEntry();
    void Browse();
    // The record at or after the headings in sorted order becomes the grid's top and current
    // row; a notice when there is none or the view lacks it.
    void SeekEntry(const QStringList &headings);
    void AskGotoLocator();
    void FindAllPages();
    void ReturnToLast();
    void AppendNew();
    // Makes the record top and current row of the grid; a notice when the view lacks it.
    bool ShowRecord(qint32 record);

    ViewCommandWindow &m_window;
    ViewWindow &m_view;
    qint32 m_remembered = 0;
};

} // namespace tav
