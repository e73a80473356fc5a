/*
 * Lists scan problems, optionally narrowed to one message number, and drives record display,
 * fixing, deletion, printing and saving from the problem chosen. m_problems holds the problems in
 * scan order, and each list item stores its problem's index there. Current, ListedProblems and
 * DeleteCurrent map rows back through that index, so any change to m_problems must be followed by
 * Fill. FillKinds rebuilds the kind box from the message numbers present, and Fill rebuilds the
 * list for the chosen kind. ShowCurrent, run on each row change, sets the buttons and texts and
 * emits ProblemChosen.
 */
#include "ui/dialogs/ErrorScanResultsWindow.h"

#include "checks/ErrorScanMessages.h"
#include "ui/dialogs/ReportPrinter.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace tav {

namespace {

// Holds an item's index into m_problems, which differs from its row while the list is narrowed.
constexpr int ProblemRole = Qt::UserRole;

QString ListedText(const ErrorScanProblem &problem)
{
    QString text = problem.entry;
    // Collapses a doubled separator, so "a, , b" is listed as "a, b".
    text.replace(QStringLiteral(", , "), QStringLiteral(", "));
    return text;
}

} // namespace

ErrorScanResultsWindow::ErrorScanResultsWindow(
    ScanProblems problems, QString indexName, QWidget *parent)
    : QDialog(parent)
    , m_problems(std::move(problems))
    , m_indexName(std::move(indexName))
    , m_kinds(new QComboBox(this))
    , m_list(new QListWidget(this))
    , m_description(new QLabel(this))
    , m_details(new QTextEdit(this))
    , m_detailsButton(new QPushButton(QStringLiteral("De&tails >>"), this))
    , m_delete(new QPushButton(QStringLiteral("&Delete"), this))
    , m_fix(new QPushButton(QStringLiteral("&Fix"), this))
    , m_merge(new QPushButton(QStringLiteral("&Merge"), this))
{
    setWindowTitle(QStringLiteral("Error Scan Results"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Closing, by the Close button or the window's close box, destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // On the still-empty box currentData is invalid and reads as 0, so this selects All problems.
    FillKinds();
    m_description->setWordWrap(true);
    m_details->setReadOnly(true);
    m_details->hide();

    auto *print = new QPushButton(QStringLiteral("&Print"), this);
    auto *save = new QPushButton(QStringLiteral("&Save..."), this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { m_detailsButton, m_delete, m_fix, m_merge, print, save })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_kinds);
    layout->addWidget(new QLabel(QStringLiteral("Problems:"), this));
    layout->addWidget(m_list, 1);
    layout->addWidget(new QLabel(QStringLiteral("Description:"), this));
    layout->addWidget(m_description);
    layout->addWidget(m_details);
    layout->addLayout(buttons);

    connect(m_kinds, &QComboBox::currentIndexChanged, this, &ErrorScanResultsWindow::Fill);
    connect(m_list, &QListWidget::currentRowChanged, this, &ErrorScanResultsWindow::ShowCurrent);
    connect(m_detailsButton, &QPushButton::clicked, this, &ErrorScanResultsWindow::ToggleDetails);
    connect(m_delete, &QPushButton::clicked, this, &ErrorScanResultsWindow::DeleteCurrent);
    connect(m_fix, &QPushButton::clicked, this, [this] {
        // A copy: the fix lists the problems of a new scan in place of the current ones.
        if (const ErrorScanProblem *problem = Current())
            Q_EMIT FixRequested(ErrorScanProblem(*problem));
    });
    connect(m_merge, &QPushButton::clicked, this, &ErrorScanResultsWindow::MergeRequested);
    connect(print, &QPushButton::clicked, this, &ErrorScanResultsWindow::Print);
    connect(save, &QPushButton::clicked, this, &ErrorScanResultsWindow::Save);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    resize(640, 420);
    // Lists the problems and, through currentRowChanged, sets the buttons and description for the
    // first one.
    Fill();
}

std::optional<CrossReferenceFix::Kind> ErrorScanResultsWindow::FixFor(int messageNumber)
{
    // Only these three message numbers have a one-click repair; every other kind leaves Fix
    // disabled.
    switch (messageNumber) {
    case ErrorScanMessages::SeeWithLocators:
    case ErrorScanMessages::SeeWithSubheadings:
        return CrossReferenceFix::Kind::SeeToSeeAlso;
    case ErrorScanMessages::FormattedLead:
        return CrossReferenceFix::Kind::PlainLead;
    default:
        return std::nullopt;
    }
}

void ErrorScanResultsWindow::FillKinds()
{
    // Blocked so that clearing and refilling the box does not run Fill for each passing index;
    // callers run Fill themselves.
    const QSignalBlocker quiet(m_kinds);
    // The kind chosen before the rebuild; 0 stands for All problems.
    const int chosen = m_kinds->currentData().toInt();
    m_kinds->clear();
    m_kinds->addItem(QStringLiteral("All problems"), 0);
    std::set<int> kinds;
    for (const ErrorScanProblem &problem : m_problems)
        kinds.insert(problem.messageNumber);
    for (const int kind : kinds)
        m_kinds->addItem(ErrorScanMessages::Message(kind), kind);
    // A kind no longer present makes findData return -1, and max turns that into 0, which is All
    // problems.
    m_kinds->setCurrentIndex(std::max(0, m_kinds->findData(chosen)));
}

void ErrorScanResultsWindow::SetProblems(ScanProblems problems)
{
    const int row = m_list->currentRow();
    m_problems = std::move(problems);
    FillKinds();
    Fill();
    // Row 0 needs no restoring, since Fill already selects it; a row past the new end moves to the
    // last row.
    if (row > 0)
        m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void ErrorScanResultsWindow::DropProblems(const RecordChanges &changes, int messageNumber)
{
    ScanProblems kept;
    for (const ErrorScanProblem &problem : m_problems) {
        // binary_search requires changes.records to be sorted by RecordId.
        const bool changed = std::binary_search(
            changes.records.begin(), changes.records.end(), RecordId(problem.record));
        // Only problems of this kind in a changed record are dropped: with kind 5 and record 12
        // changed, a kind-5 problem on record 12 goes while a kind-7 one on record 12 stays.
        if (problem.messageNumber != messageNumber || !changed)
            kept.push_back(problem);
    }
    SetProblems(std::move(kept));
}

void ErrorScanResultsWindow::Fill()
{
    const int kind = m_kinds->currentData().toInt();
    m_list->clear();
    // Every problem is visited so that each item can carry its index in m_problems rather than its
    // row.
    for (size_t position = 0; position < m_problems.size(); ++position) {
        const ErrorScanProblem &problem = m_problems[position];
        if (kind != 0 && problem.messageNumber != kind)
            continue;
        auto *item = new QListWidgetItem(ListedText(problem), m_list);
        item->setData(ProblemRole, qulonglong(position));
    }
    // For an empty list ShowCurrent is called directly, which disables the buttons and clears the
    // texts.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    else
        ShowCurrent();
}

const ErrorScanProblem *ErrorScanResultsWindow::Current() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // The stored index, not the row, picks the problem, because a narrowed list skips some of
    // them.
    return item ? &m_problems[size_t(item->data(ProblemRole).toULongLong())] : nullptr;
}

void ErrorScanResultsWindow::ShowCurrent()
{
    const ErrorScanProblem *problem = Current();
    m_delete->setEnabled(problem != nullptr);
    // The optional converts to true only when FixFor has a repair for the kind.
    m_fix->setEnabled(problem && FixFor(problem->messageNumber));
    m_merge->setEnabled(problem && problem->messageNumber == ErrorScanMessages::OrphanedSubheading);
    m_description->setText(
        problem ? ErrorScanMessages::Message(problem->messageNumber) : QString());
    // The details, a blank line, then the hint on how to put the problem right.
    m_details->setPlainText(problem ? ErrorScanMessages::Details(problem->messageNumber)
                + QStringLiteral("\n\n") + ErrorScanMessages::FixHint(problem->messageNumber)
                                    : QString());
    // Each change of the current problem, including Fill selecting the first row, asks the grid to
    // show it.
    if (problem)
        Q_EMIT ProblemChosen(problem->record, problem->column);
}

void ErrorScanResultsWindow::DeleteCurrent()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const int row = m_list->currentRow();
    // Erasing shifts every later index, so the list is rebuilt at once with fresh indices.
    m_problems.erase(m_problems.begin() + qsizetype(item->data(ProblemRole).toULongLong()));
    Fill();
    // Keeps the same row, or moves to the new last row when the deleted item was last: deleting
    // row 4 of 5 selects row 3.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void ErrorScanResultsWindow::ToggleDetails()
{
    // The button toggles the details pane and swaps its arrows to match.
    const bool show = m_details->isHidden();
    m_details->setVisible(show);
    m_detailsButton->setText(show ? QStringLiteral("<< De&tails") : QStringLiteral("De&tails >>"));
}

ScanProblems ErrorScanResultsWindow::ListedProblems() const
{
    ScanProblems listed;
    for (int row = 0; row < m_list->count(); ++row)
        listed.push_back(m_problems[size_t(m_list->item(row)->data(ProblemRole).toULongLong())]);
    return listed;
}

QStringList ErrorScanResultsWindow::ReportLines() const
{
    QStringList lines;
    for (const ErrorScanProblem &problem : ListedProblems())
        lines.append(ErrorScanMessages::Message(problem.messageNumber) + QStringLiteral(": ")
            + ListedText(problem));
    return lines;
}

bool ErrorScanResultsWindow::SaveList(const QString &path) const
{
    // Written whole or not at all: a failed save leaves no half list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // A header row, then one tab-separated line per listed problem.
    out << "Record\tProblem\tMessage\tEntry\n";
    for (const ErrorScanProblem &problem : ListedProblems())
        out << problem.record << u'\t' << ErrorScanMessages::Code(problem.messageNumber) << u'\t'
            << ErrorScanMessages::Message(problem.messageNumber) << u'\t' << ListedText(problem)
            << u'\n';
    out.flush();
    // On a stream error commit is never reached, and an uncommitted QSaveFile discards its
    // temporary file, so the target is left as it was.
    return out.status() == QTextStream::Ok && file.commit();
}

void ErrorScanResultsWindow::Print()
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    const QStringList lines = ReportLines();
    // Only the first 30 characters of the index name go into the title.
    const QString title = QStringLiteral("Errors found in: ") + m_indexName.left(30);
    // Capturing lines and title by reference holds because preview.exec() returns before they go
    // out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [&](QPrinter *target) { ReportPrinter(*target, title).Print(lines); });
    preview.exec();
}

void ErrorScanResultsWindow::Save()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Problems"), QString(), QStringLiteral("Text files (*.txt)"));
    // An empty path means the file dialog was cancelled; only a failed write shows the notice.
    if (path.isEmpty() || SaveList(path))
        return;
    QMessageBox::information(this, QStringLiteral("Notice"),
        QStringLiteral("The list of problems could not be written to ") + path
            + QStringLiteral("."));
}

} // namespace tav
