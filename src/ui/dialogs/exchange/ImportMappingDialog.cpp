/*
 * Sets up an import from a file and then runs it inside the dialog. Where the kind needs it, combo
 * boxes assign the source's fields to the record fields, with text layout options or an Access
 * table list, and a preview of the first rows. Each option change calls Reread, which reloads the
 * preview and resets the default mapping. Request gathers the controls into an ImportRequest, and
 * Start disables the controls and calls the run function with a DialogProgress that drives the
 * gauge and counter. Kinds that need no mapping start by themselves once the dialog is shown.
 */
#include "ui/dialogs/exchange/ImportMappingDialog.h"

#include "exchange/DelimitedFormat.h"
#include "exchange/ImportPreview.h"
#include "ui/dialogs/DialogButtonColumn.h"
#include "ui/dialogs/exchange/DialogProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tav {

namespace {

// Reread puts this first in every target box, so box index 0 stands for no field and the field at
// preview position i sits at index i + 1.
const QString NotMapped = QStringLiteral("(not mapped)");

} // namespace

ImportMappingDialog::ImportMappingDialog(
    ImportFileType::Kind kind, const QString &path, Interaction &ui, Run run, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_path(path)
    , m_run(std::move(run))
    , m_status(new QLabel(this))
    , m_counter(new QLabel(this))
    , m_gauge(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Import Field Mapping"));
    auto *controls = new QVBoxLayout;
    controls->addWidget(
        new QLabel(ImportFileType::Name(kind) + QStringLiteral(": ") + path.toLower(), this));
    // Only kinds that need a mapping get the mapping boxes, options, preview and problem label.
    // For the other kinds these pointers stay null, and only the status, counter and gauge are
    // shown.
    if (NeedsMapping()) {
        auto *top = new QHBoxLayout;
        top->addLayout(MakeMapping());
        if (kind == ImportFileType::Text) {
            top->addLayout(MakeTextOptions());
        } else if (kind == ImportFileType::Access) {
            auto *tables = new QFormLayout;
            m_tables = new QListWidget(this);
            m_tables->setObjectName(QStringLiteral("tables"));
            tables->addRow(QStringLiteral("Available &Tables"), m_tables);
            top->addLayout(tables);
        }
        controls->addLayout(top);
        m_preview = new QTableWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
        m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_preview->verticalHeader()->hide();
        controls->addWidget(m_preview, 1);
        m_problem = new QLabel(this);
        m_problem->setWordWrap(true);
        controls->addWidget(m_problem);
    }
    // The status line is visible from the start only when the import will start by itself;
    // otherwise Start shows it.
    m_status->setText(QStringLiteral("TAV Index is importing your file..."));
    m_status->setVisible(!NeedsMapping());
    controls->addWidget(m_status);
    controls->addWidget(m_counter);
    m_gauge->setObjectName(QStringLiteral("gauge"));
    controls->addWidget(m_gauge);
    m_counter->setObjectName(QStringLiteral("counter"));
    // Wraps the program's interaction, so messages and choices still reach it while this dialog's
    // gauge and counter show progress. It lives as long as the dialog, because reject reaches it
    // during the run.
    m_progress = std::make_unique<DialogProgress>(
        ui, *m_gauge, *m_counter, QStringLiteral("Importing record: %1"));

    DialogButtonColumn buttons(*this, controls);
    m_ok = buttons.Ok();
    connect(m_ok, &QPushButton::clicked, this, &ImportMappingDialog::Start);
    if (m_tables) {
        // Choosing another table rereads that table's fields; double-clicking a table starts the
        // import at once.
        connect(m_tables, &QListWidget::currentRowChanged, this, [this] { Reread(); });
        connect(m_tables, &QListWidget::itemDoubleClicked, this, &ImportMappingDialog::Start);
    }
    // The first read fills the table list, the target boxes and the preview, so every control
    // above must already exist.
    if (NeedsMapping())
        Reread();
}

ImportMappingDialog::~ImportMappingDialog() = default;

bool ImportMappingDialog::NeedsMapping() const
{
    // Every kind that is not a line format needs a mapping; of the line formats, only Text does.
    return !ImportFileType::IsLineFormat(m_kind) || m_kind == ImportFileType::Text;
}

QLayout *ImportMappingDialog::MakeMapping()
{
    // Both arrays follow the order of FieldMapping's targets, so box i is read into
    // mapping.fields[i]. Being static, they are built once.
    static const std::array<QString, FieldMapping::TargetCount> captions
        = { QStringLiteral("&Main:"), QStringLiteral("Sub&1:"), QStringLiteral("Sub&2:"),
              QStringLiteral("Sub&3:"), QStringLiteral("&Volume:"), QStringLiteral("&Page:") };
    static const std::array<QString, FieldMapping::TargetCount> names
        = { QStringLiteral("main"), QStringLiteral("sub1"), QStringLiteral("sub2"),
              QStringLiteral("sub3"), QStringLiteral("volume"), QStringLiteral("page") };
    auto *form = new QFormLayout;
    for (std::size_t target = 0; target < m_targets.size(); ++target) {
        m_targets[target] = new QComboBox(this);
        m_targets[target]->setObjectName(names[target]);
        form->addRow(captions[target], m_targets[target]);
    }
    return form;
}

QLayout *ImportMappingDialog::MakeTextOptions()
{
    auto *options = new QVBoxLayout;
    m_names = new QCheckBox(QStringLiteral("First Record Has Field Names"), this);
    m_contents = new QCheckBox(QStringLiteral("Show Field Contents"), this);
    m_quotes = new QCheckBox(QStringLiteral("Fields Are Enclosed In Quotes"), this);
    m_quotes->setChecked(true);
    m_delimiter = new QComboBox(this);
    m_delimiter->setEditable(true);
    m_delimiter->addItems({ QStringLiteral(","), QStringLiteral("Tab"), QStringLiteral(";"),
        QStringLiteral(":"), QStringLiteral("~") });
    // The delimiter first shown is the one DelimitedFormat picks for this path, given in the same
    // wording the list uses.
    m_delimiter->setCurrentText(
        DelimitedFormat::DelimiterChoice(DelimitedFormat::ForPath(m_path, {}).delimiter));
    m_names->setObjectName(QStringLiteral("names"));
    m_contents->setObjectName(QStringLiteral("contents"));
    m_quotes->setObjectName(QStringLiteral("quotes"));
    m_delimiter->setObjectName(QStringLiteral("delimiter"));
    for (QCheckBox *box : { m_names, m_contents, m_quotes })
        options->addWidget(box);
    auto *delimiter = new QFormLayout;
    delimiter->addRow(QStringLiteral("&Delimiter"), m_delimiter);
    options->addLayout(delimiter);
    options->addStretch(1);
    // Field names are shown as the names they are.
    connect(m_names, &QCheckBox::toggled, this, [this](bool on) {
        // Field names come from the contents, so while names are on, the contents box is forced on
        // and locked. Turning names off unlocks the box but leaves it ticked.
        if (on)
            m_contents->setChecked(true);
        m_contents->setEnabled(!on);
        Reread();
    });
    connect(m_contents, &QCheckBox::toggled, this, [this] { Reread(); });
    connect(m_quotes, &QCheckBox::toggled, this, [this] { Reread(); });
    connect(m_delimiter, &QComboBox::currentTextChanged, this, [this] { Reread(); });
    return options;
}

void ImportMappingDialog::Reread()
{
    // The request is built from the controls as they stand now, so the preview matches what OK
    // would import.
    const ImportRequest request = Request();
    ImportPreview preview;
    FieldMapping mapping;
    if (m_kind == ImportFileType::Text) {
        preview = ImportPreview::OfText(
            m_path, request.format, request.firstLineHasNames, m_contents->isChecked());
        // The mapping is reset to the default for the field count and then matched by name when
        // the first line carries names. Choices already made in the boxes are replaced.
        mapping = FieldMapping::ForFieldCount(int(preview.fieldNames.size()));
        if (request.firstLineHasNames)
            mapping.MatchNames(preview.fieldNames);
    } else {
        preview = ImportPreview::OfTable(m_kind, m_path, request.table);
        const int count = int(preview.fieldNames.size());
        // Version3 sources get their own default mapping; Access tables are then matched by field
        // name.
        mapping = m_kind == ImportFileType::Version3 ? FieldMapping::ForVersion3(count)
                                                     : FieldMapping::ForFieldCount(count);
        if (m_kind == ImportFileType::Access)
            mapping.MatchNames(preview.fieldNames);
    }
    // The table list is filled once, from the first preview that names tables. Signals are blocked
    // so that selecting row 0 does not call Reread from inside Reread.
    if (m_tables && m_tables->count() == 0 && !preview.tables.isEmpty()) {
        const QSignalBlocker quiet(m_tables);
        m_tables->addItems(preview.tables);
        m_tables->setCurrentRow(0);
    }
    for (std::size_t target = 0; target < m_targets.size(); ++target) {
        QComboBox *box = m_targets[target];
        box->clear();
        box->addItem(NotMapped);
        box->addItems(preview.fieldNames);
        // A mapped field number beyond the preview's fields falls back to not mapped. With 3
        // fields, a target mapped to 4 shows index 0.
        box->setCurrentIndex(
            mapping.fields[target] <= preview.fieldNames.size() ? mapping.fields[target] : 0);
    }
    ShowPreview(preview.fieldNames, preview.rows);
    m_problem->setText(preview.problem);
    m_problem->setVisible(!preview.problem.isEmpty());
}

void ImportMappingDialog::ShowPreview(const QStringList &fieldNames, const QList<QStringList> &rows)
{
    m_preview->clear();
    m_preview->setColumnCount(int(fieldNames.size()));
    m_preview->setHorizontalHeaderLabels(fieldNames);
    m_preview->setRowCount(int(rows.size()));
    // Rows shorter than the header get empty cells, since value returns an empty string past a
    // row's end. Cells past the header's width are not shown.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < fieldNames.size(); ++column)
            m_preview->setItem(
                int(row), int(column), new QTableWidgetItem(rows[row].value(column)));
    }
}

ImportRequest ImportMappingDialog::Request() const
{
    ImportRequest request;
    request.path = m_path;
    request.kind = m_kind;
    if (m_kind == ImportFileType::Text) {
        request.format = { DelimitedFormat::DelimiterFromChoice(m_delimiter->currentText()),
            m_quotes->isChecked() };
        request.firstLineHasNames = m_names->isChecked();
    }
    if (m_tables && m_tables->currentItem())
        request.table = m_tables->currentItem()->text();
    if (NeedsMapping()) {
        FieldMapping mapping;
        for (std::size_t target = 0; target < m_targets.size(); ++target)
            mapping.fields[target] = std::max(0, m_targets[target]->currentIndex());
        request.mapping = mapping;
    }
    return request;
}

void ImportMappingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Deferred with a zero timer so the dialog is drawn before the import takes over. m_started
    // keeps a later show from queuing another start.
    if (!NeedsMapping() && !m_started)
        QTimer::singleShot(0, this, &ImportMappingDialog::Start);
}

void ImportMappingDialog::Start()
{
    // Start can be reached from OK, from a table double-click or from the timer, and events keep
    // running during the import. A second call therefore returns at once.
    if (m_started)
        return;
    m_started = true;
    m_ok->setEnabled(false);
    // Disables this dialog's direct child widgets except the progress display and the push
    // buttons. Cancel stays usable to reach reject, which is why OK is disabled separately above.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child != m_gauge && child != m_counter && child != m_status && child->parent() == this
            && !qobject_cast<QPushButton *>(child))
            child->setEnabled(false);
    }
    m_status->show();
    m_running = true;
    // Runs synchronously. While m_running is set, reject only sets DialogProgress's cancel flag,
    // which the import sees through CancelRequested.
    m_run(Request(), *m_progress);
    m_running = false;
    // Accepts once the run returns, whether it finished or was cancelled.
    accept();
}

void ImportMappingDialog::reject()
{
    // Closing during the import only asks it to stop; the dialog stays open until Start accepts
    // it.
    if (m_running) {
        m_progress->RequestCancel();
        return;
    }
    QDialog::reject();
}

} // namespace tav
