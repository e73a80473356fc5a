#pragma once

#include "generation/IndexStyle.h"
#include "shell/ElapsedTime.h"
#include "shell/IndexLock.h"
#include "shell/OpenIndexList.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"
#include "storage/RecordChanges.h"
#include "storage/RecordStore.h"
#include "text/Sorting.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tav {

class AcronymData;
class Database;
class IndexData;
class IndexWindow;
class Interaction;
class TranslationData;
struct ProgramSettings;

// The one open index of this copy of the program and what lives while it is open: the view
// and sorted record cursors, the style, the list tables, the elapsed time and the lock that
// keeps other copies out. IndexFiles opens and closes it; every other command works on it,
// and the operations that change the style or replace the records are its own, so that the
// window and the command-line tool do them alike. It announces those changes with signals.
class IndexSession : public QObject
{
    Q_OBJECT

public:
    IndexSession(Interaction &ui, ProgramSettings &settings, const QString &settingsPath);
    ~IndexSession();
    IndexSession(const IndexSession &) = delete;
    IndexSession &operator=(const IndexSession &) = delete;

    Interaction &Ui() { return m_ui; }
    ProgramSettings &Settings() { return m_settings; }
    // The store through which index styles and other configuration texts are read and
    // written.
    Configuration &ConfigurationStore() { return m_configuration; }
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

    // Whether an index without records is given the blank record the grid types into.
    enum class EmptyIndex { GetsBlankRecord, StaysEmpty };
    enum class Access { ReadWrite, ReadOnly };
    // Opens the records of path in the view cursor and loads the style; raises AppError when
    // the file cannot be opened. Read-only, the file is only read (and gets no blank record)
    // until the index is closed.
    void OpenRecords(const QString &path, EmptyIndex empty = EmptyIndex::GetsBlankRecord,
        Access access = Access::ReadWrite);
    bool ReadOnly() const { return m_readOnly != nullptr; }
    // Opens the list tables and starts the elapsed time; false with the notice shown when a
    // list table cannot be opened. The stored filter and view order are then put back by
    // ViewModes, which works on this session.
    bool CompleteOpen();
    // Opens the sorted cursor again on the view's group and filter.
    void ReopenSorted();
    // After records were added, removed or rekeyed wholesale: both cursors are opened again
    // in their orders, the view on its first record, and the window is told.
    void RefreshRecords();
    // The records of the open index by id, for commands, stamped with the user's initials.
    RecordStore Records();
    // After a command changed records through Records(): both cursors are opened again in
    // their orders, the view kept on its record when that is still there, and the window is
    // told what changed.
    void ApplyRecordChanges(const RecordChanges &changes);
    // Drops every cursor and table; the lock stays with its holder, IndexFiles.
    void Clear();

    enum class Resort { WhenSortingChanged, Always };
    // Puts the style, as changed by the caller, into effect: the sort-key builder is set up
    // from it and from the translation table; when that changed how keys are built (or when
    // a resort is asked for) every key is rebuilt with the notice given and the cursors are
    // opened again. False when the resort was cancelled; the cursors are opened again even
    // then, on the records as they are.
    bool ApplyStyle(IndexData::ResortNotice notice, Resort when = Resort::WhenSortingChanged);

Q_SIGNALS:
    // The style was put into effect: what shows it (the preview) is set up again.
    void StyleChanged();
    // Records were added, removed or rekeyed wholesale and the cursors opened again on the
    // first record.
    void RecordsReplaced();
    // Records were changed, added or removed by a command; the cursors are open again.
    void RecordsChanged(const tav::RecordChanges &changes);

private:
    Interaction &m_ui;
    ProgramSettings &m_settings;
    Configuration m_configuration;
    OpenIndexList m_openIndexes;
    Sorting m_sorting;
    IndexWindow *m_window = nullptr;
    QString m_path;
    std::unique_ptr<IndexData> m_view;
    // Held while the index is open read-only: every cursor and list table opened on the
    // file shares this connection, so none of them writes.
    std::shared_ptr<Database> m_readOnly;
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
