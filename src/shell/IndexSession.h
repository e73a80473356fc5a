#pragma once

#include "generation/IndexStyle.h"
#include "shell/ElapsedTime.h"
#include "shell/IndexLock.h"
#include "shell/OpenIndexList.h"
#include "text/Sorting.h"

#include <QString>

#include <memory>

namespace tav {

class AcronymData;
class IndexData;
class IndexWindow;
class Interaction;
class TranslationData;
struct ProgramSettings;

// The one open index of this copy of the program and what lives while it is open: the view
// and sorted record cursors, the style, the list tables, the elapsed time and the lock that
// keeps other copies out. IndexFiles opens and closes it; every other command works on it.
class IndexSession
{
public:
    IndexSession(Interaction &ui, ProgramSettings &settings, const QString &settingsPath);
    ~IndexSession();
    IndexSession(const IndexSession &) = delete;
    IndexSession &operator=(const IndexSession &) = delete;

    Interaction &Ui() { return m_ui; }
    ProgramSettings &Settings() { return m_settings; }
    OpenIndexList &OpenIndexes() { return m_openIndexes; }
    Sorting &SortingRules() { return m_sorting; }
    IndexWindow *Window() const { return m_window; }
    void SetWindow(IndexWindow *window) { m_window = window; }

    bool IsOpen() const { return m_view != nullptr; }
    // The full path of the open index; empty when none is open.
    const QString &Path() const { return m_path; }
    IndexData &ViewIndex() { return *m_view; }
    IndexData &SortedIndex() { return *m_sorted; }
    AcronymData &Acronyms() { return *m_acronyms; }
    TranslationData &Translations() { return *m_translations; }
    IndexStyle &Style() { return m_style; }
    ElapsedTime &Elapsed() { return m_elapsed; }
    IndexLock &Lock() { return m_lock; }

    // Whether refusing to open an index that another copy holds is said aloud: not while
    // the program starts and looks for its last index, unless set otherwise (the
    // command-line tool always tells).
    bool RefusalsQuiet() const { return m_refusalsQuietAtStart && !m_openedBefore; }
    void SetRefusalsQuietAtStart(bool quiet) { m_refusalsQuietAtStart = quiet; }

    // Opens the records of path in the view cursor (an empty records table gets one blank
    // record) and loads the style; raises AppError when the file cannot be opened.
    void OpenRecords(const QString &path);
    // Opens the list tables and starts the elapsed time; false with the notice shown when a
    // list table cannot be opened. The stored filter and view order are then put back by
    // ViewModes, which works on this session.
    bool CompleteOpen();
    // Opens the sorted cursor again on the view's group and filter.
    void ReopenSorted();
    // After records were added, removed or rekeyed wholesale: both cursors are opened again
    // in their orders, the view on its first record, and the window is told.
    void RefreshRecords();
    // Drops every cursor and table; the lock stays with its holder, IndexFiles.
    void Clear();

private:
    Interaction &m_ui;
    ProgramSettings &m_settings;
    OpenIndexList m_openIndexes;
    Sorting m_sorting;
    IndexWindow *m_window = nullptr;
    QString m_path;
    std::unique_ptr<IndexData> m_view;
    std::unique_ptr<IndexData> m_sorted;
    std::unique_ptr<AcronymData> m_acronyms;
    std::unique_ptr<TranslationData> m_translations;
    IndexStyle m_style;
    ElapsedTime m_elapsed;
    IndexLock m_lock;
    bool m_openedBefore = false;
    bool m_refusalsQuietAtStart = true;
};

} // namespace tav
