#pragma once

#include "ui/dialogs/FindReplaceHost.h"
#include "ui/window/Command.h"

#include <QObject>

#include <functional>

namespace tav {

class FindReplaceDialog;
class ViewCommandWindow;
class ViewWindow;

// The Search menu's Find/Replace and Find Next (the modeless dialog over the open index's
// view, with the grid showing each match and refreshed after each replacement).
class FindReplaceCommands : public QObject, public FindReplaceHost
{
    Q_OBJECT

public:
    FindReplaceCommands(ViewCommandWindow &window, ViewWindow &view);
    ~FindReplaceCommands() override;

    FindReplaceDialog &Dialog();

    IndexData *View() override;
    Interaction &Ui() override;
    void CommitGrid() override;
    qint32 CurrentRecord() override;
    QString CurrentCellText() override;
    void ShowMatch(qint32 record, int field) override;
    void ShowGroup(const QList<qint32> &records) override;
    void RecordsChanged(const RecordChanges &changes) override;
    bool ConfirmReplacements(const std::vector<FindReplace::FieldChange> &changes) override;

private:
    void Bind(Command command, const std::function<void()> &work);

    ViewCommandWindow &m_window;
    ViewWindow &m_view;
    FindReplaceDialog *m_dialog = nullptr;
};

} // namespace tav
