#pragma once

#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/UserFolders.h"
#include "ui/preview/PreviewListener.h"
#include "ui/window/StartupRequest.h"
#include "ui/window/ViewCommandWindow.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QPrinter;
class QTimer;

namespace tav {

class DeferredCommands;
class EntrySelectCommands;
class FindReplaceCommands;
class GeneratedFileNotice;
class GotoCommands;
class GridColumnCommands;
class GridPane;
class HelpWindow;
class IndexFiles;
class IndexGeneration;
class IndexOutputCommands;
class IndexSession;
class MainActions;
class MainCommands;
class MainStatusBar;
class NamedGroupCommands;
class ProgramSettingsFile;
class QtInteraction;
class RecordClipboardCommands;
class RecordEditCommands;
class RecordUtilityCommands;
class ToolbarArea;
class ReportCommands;
class SpellingCommands;
class AddinCommands;
class UndoCommands;
class ViewMenuCommands;
class WorkingArea;
struct RecordChanges;

// The program's one main window: menus, toolbars, the working area and the status bar
// around the one open index of this copy. It prepares the user's folders and loads the
// program settings when made, opens the index the command line names (or the last one) once
// it is first shown, and closes the index and saves the settings when closed. The preview
// follows the grid's current row and edits, and the grid follows the preview's jumps.
class MainWindow : public QMainWindow,
                   public IndexWindow,
                   public PreviewListener,
                   private ViewCommandWindow
{
    Q_OBJECT

public:
    // arguments: the command line after the program's name. otherCopyRunning: another copy
    // of the program was found running, so this one cascades its window and does not
    // reopen the last index.
    MainWindow(const UserFolders &folders, const QStringList &arguments, bool otherCopyRunning,
        QWidget *parent = nullptr);
    ~MainWindow() override;

    // A request handed over by a later start of the program ("/n" or an index path); it is
    // carried out once no dialog or long operation is in the way. A copy refused an index
    // asks the one that holds it to come to the front.
    void HandleRequest(const QString &request);
    // A command text for the main window's own context (see DeferredCommands).
    void PostCommand(const QString &command);

    // Enables or disables everything that needs an open index.
    void SetIndexOpenState(bool open);
    // A sort bar button: the first entry from that letter on becomes the grid's current row.
    void SeekLetter(QChar letter);

    // IndexWindow, PreviewListener and ViewCommandWindow
    void CommitGrid() override;
    GridLayout::State GridState() override;
    void IndexOpened() override;
    void IndexClosed() override;
    // The session replaced the records: the grid starts again on its first row.
    void RecordsReplaced();
    void RecordsChanged(const RecordChanges &changes);

    // PreviewListener
    bool GotoRecord(qint32 record) override;
    bool ViewIsGrouped() override;
    void GroupByMain(const QString &main) override;
    void RefreshSortedRecords() override;
    bool Busy() override;

    ProgramSettings &Settings() override { return m_settings; }
    IndexSession &Session() override { return *m_session; }
    IndexFiles &Files() { return *m_files; }
    MainActions &Actions() override { return *m_actions; }
    MainStatusBar &StatusBarWidget() override { return *m_statusBar; }
    ToolbarArea &Toolbars() { return *m_toolbars; }
    WorkingArea &Working() override { return *m_working; }
    // The data-entry grid of the open index; null while none is open.
    GridPane *Grid() override { return m_gridPane.get(); }
    GeneratedFileNotice &GeneratedNotice() { return *m_generatedNotice; }
    QtInteraction &Ui() override { return *m_ui; }
    QWidget *Widget() override { return this; }
    HelpWindow &Help();
    ViewMenuCommands &ViewCommands() { return *m_viewCommands; }
    FindReplaceCommands &SearchCommands() { return *m_findReplaceCommands; }
    ReportCommands &Reports() { return *m_reportCommands; }
    IndexOutputCommands &OutputCommands() { return *m_outputCommands; }
    SpellingCommands &Spelling() { return *m_spellingCommands; }
    AddinCommands &Addins() { return *m_addinCommands; }
    GotoCommands &Goto() { return *m_gotoCommands; }
    bool SettingsLoaded() const { return m_settingsLoaded; }

    // The status bar's boxes say what the open index's view shows.
    void UpdateStatus() override;
    // The preview centres on the grid's current row once the grid has rested a moment.
    void FollowGridRow() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The preview's keys typed anywhere in this window go to the preview first; a dialog of
    // this window that closes hands the keyboard back to the grid.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BringToFront();
    void LoadSettings();
    void RestoreWindow();
    void FirstActivation();
    void LayOutWindow();
    void RunPendingStartup();
    // The File menu's recent files and the start page's list.
    void RefreshRecentFiles();
    // Makes the sample index in the indexes folder the first time, and opens it.
    void OpenSampleIndex();
    void ApplyFont();
    void ConnectCommands();
    void ShowAbout();
    // Tools > Tip of the Day, also shown at start while the setting asks for it.
    void ShowTipOfTheDay();
    // File > Print Setup: the printer and page the printed reports use.
    void ShowPrintSetup();
    // The grid's current cell takes the keyboard, unless a dialog is still up: after an index
    // opens or a dialog closes, typing goes on in the grid and never to the menu bar.
    void ReturnKeyboardToGrid();
    // Sets the preview generator up from the style again and redraws the preview.
    void SetUpPreview();
    double DotsPerInch() const;

    UserFolders m_folders;
    QStringList m_arguments;
    bool m_otherCopyRunning;
    ProgramSettings m_settings;
    bool m_settingsLoaded = false;
    QString m_startFolder;

    MainStatusBar *m_statusBar;
    std::unique_ptr<QtInteraction> m_ui;
    std::unique_ptr<ProgramSettingsFile> m_settingsFile;
    std::unique_ptr<IndexSession> m_session;
    std::unique_ptr<IndexFiles> m_files;
    MainActions *m_actions;
    ToolbarArea *m_toolbars;
    WorkingArea *m_working;
    DeferredCommands *m_deferred;
    MainCommands *m_commands;
    GridColumnCommands *m_columnCommands;
    EntrySelectCommands *m_selectCommands;
    RecordEditCommands *m_recordCommands;
    RecordClipboardCommands *m_clipboardCommands;
    UndoCommands *m_undoCommands;
    ReportCommands *m_reportCommands;
    IndexOutputCommands *m_outputCommands;
    ViewMenuCommands *m_viewCommands;
    FindReplaceCommands *m_findReplaceCommands;
    RecordUtilityCommands *m_utilityCommands;
    SpellingCommands *m_spellingCommands;
    AddinCommands *m_addinCommands;
    GotoCommands *m_gotoCommands;
    NamedGroupCommands *m_namedGroupCommands;
    HelpWindow *m_help = nullptr;
    std::unique_ptr<GridPane> m_gridPane;
    // The preview generator over the sorted records of the open index.
    std::unique_ptr<IndexGeneration> m_previewGenerator;
    QTimer *m_elapsedTimer;
    std::unique_ptr<QPrinter> m_printer;
    GeneratedFileNotice *m_generatedNotice;

    StartupRequest m_pending;
    QStringList m_handedRequests;
    bool m_activated = false;
    bool m_resizeBlocked = true;
    bool m_unloaded = false;
};

} // namespace tav
