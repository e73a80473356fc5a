#pragma once

#include "checks/ScanCheck.h"
#include "commands/scanfix/CrossReferenceFix.h"
#include "storage/RecordChanges.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace tav {

// "Error Scan Results": the problems of the last scan in scan order, with the message and
// details of the one chosen. Choosing a problem asks for its record to be shown; the list
// can be narrowed to one kind of problem, printed, saved as text, and pruned by hand; the
// simple kinds can be fixed from here and orphaned subheadings merged.
class ErrorScanResultsWindow : public QDialog
{
    Q_OBJECT

public:
    // indexName names the index in the printed title ("Errors found in: ...").
    ErrorScanResultsWindow(ScanProblems problems, QString indexName, QWidget *parent = nullptr);

    // The problems listed now, after the filter and any deletions.
    ScanProblems ListedProblems() const;
    // Lines as printed and saved: message, ": ", entry.
    QStringList ReportLines() const;
    // Writes the listed problems as tab-separated text (record, code, message, entry); false
    // with nothing left behind when the file cannot be written.
    bool SaveList(const QString &path) const;

    // The repair a kind of problem has in one click, if any.
    static std::optional<CrossReferenceFix::Kind> FixFor(int messageNumber);
    // Lists the problems of a new scan, narrowed to the same kind when there still is one.
    void SetProblems(ScanProblems problems);
    // Takes out the problems of one kind that the records changed have put right.
    void DropProblems(const RecordChanges &changes, int messageNumber);

Q_SIGNALS:
    // The grid should show this record with the caret in this column (1 = Main ... 5 = Page).
    void ProblemChosen(qint32 record, int column);
    // Fix was clicked for a problem of a kind FixFor repairs.
    void FixRequested(const ErrorScanProblem &problem);
    // Merge was clicked on an orphaned subheading.
    void MergeRequested();

private:
    void FillKinds();
    void Fill();
    void ShowCurrent();
    void DeleteCurrent();
    void ToggleDetails();
    void Print();
    void Save();
    const ErrorScanProblem *Current() const;

    ScanProblems m_problems;
    QString m_indexName;
    QComboBox *m_kinds;
    QListWidget *m_list;
    QLabel *m_description;
    QTextEdit *m_details;
    QPushButton *m_detailsButton;
    QPushButton *m_delete;
    QPushButton *m_fix;
    QPushButton *m_merge;
};

} // namespace tav
