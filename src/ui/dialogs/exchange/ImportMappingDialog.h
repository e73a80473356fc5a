#pragma once

#include "exchange/FieldMapping.h"
#include "exchange/ImportFileType.h"
#include "exchange/ImportRequest.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tav {

class DialogProgress;
class Interaction;

// The "Import Field Mapping" dialog: which field of the source fills which field of the
// records, with the source's first rows to judge by; for delimited text its layout, for an
// Access database its table. OK runs the import inside the dialog, which shows its progress;
// Cancel then stops it. Backup files of other indexing programs need no mapping: their
// import starts as soon as the dialog shows.
class ImportMappingDialog : public QDialog
{
    Q_OBJECT

public:
    // Runs the import the dialog settled, reaching the user through progress.
    using Run = std::function<void(const ImportRequest &request, Interaction &progress)>;

    ImportMappingDialog(ImportFileType::Kind kind, const QString &path, Interaction &ui, Run run,
        QWidget *parent = nullptr);
    ~ImportMappingDialog() override;

    ImportRequest Request() const;

public Q_SLOTS:
    // While the import runs, only asks it to stop.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool NeedsMapping() const;
    QLayout *MakeTextOptions();
    QLayout *MakeMapping();
    // Reads the source again as the options now ask, and maps its fields by default.
    void Reread();
    void ShowPreview(const QStringList &fieldNames, const QList<QStringList> &rows);
    void Start();

    ImportFileType::Kind m_kind;
    QString m_path;
    Run m_run;
    std::array<QComboBox *, FieldMapping::TargetCount> m_targets {};
    QCheckBox *m_names = nullptr;
    QCheckBox *m_contents = nullptr;
    QCheckBox *m_quotes = nullptr;
    QComboBox *m_delimiter = nullptr;
    QListWidget *m_tables = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_status;
    QLabel *m_counter;
    QProgressBar *m_gauge;
    QPushButton *m_ok = nullptr;
    std::unique_ptr<DialogProgress> m_progress;
    bool m_running = false;
    bool m_started = false;
};

} // namespace tav
