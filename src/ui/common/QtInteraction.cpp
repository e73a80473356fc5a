/*
 * Implements the program's Interaction through Qt widgets: message boxes and file and item
 * choosers parented to the main window, plus a nesting busy state. BeginBusy and EndBusy must be
 * paired. Only the outermost pair installs the input filter and the wait cursor, while each
 * BeginBusy updates the status bar. Progress and CancelRequested let pending events run between
 * steps, which is when the filter can set the cancel flag.
 */
#include "ui/common/QtInteraction.h"

#include "ui/common/BusyDisplay.h"
#include "ui/common/BusyInputFilter.h"
#include "ui/common/FileDialogFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tav {

namespace {

QMessageBox::Icon ToQt(Interaction::Icon icon)
{
    switch (icon) {
    case Interaction::Icon::Information:
        return QMessageBox::Information;
    case Interaction::Icon::Warning:
        return QMessageBox::Warning;
    case Interaction::Icon::Critical:
        return QMessageBox::Critical;
    case Interaction::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Interaction::Buttons buttons)
{
    switch (buttons) {
    case Interaction::Buttons::Ok:
        return QMessageBox::Ok;
    case Interaction::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Interaction::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Interaction::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Interaction::Answer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Interaction::Answer::Yes;
    case QMessageBox::No:
        return Interaction::Answer::No;
    case QMessageBox::Ok:
        return Interaction::Answer::Ok;
    // Any other return value of exec is read as Cancel.
    default:
        return Interaction::Answer::Cancel;
    }
}

} // namespace

QtInteraction::QtInteraction(QWidget *parent, BusyDisplay &statusBar)
    : m_parent(parent)
    , m_statusBar(statusBar)
    , m_filter(std::make_unique<BusyInputFilter>(m_cancel))
{
}

QtInteraction::~QtInteraction()
{
    // An object destroyed mid-operation still removes the filter and pops the one override cursor
    // pushed for the whole nesting.
    if (m_busyDepth > 0) {
        qApp->removeEventFilter(m_filter.get());
        QApplication::restoreOverrideCursor();
    }
}

Interaction::Answer QtInteraction::Message(
    const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    // The texts break lines the way their files do; the box wants plain line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(ToQt(icon), title, shown, ToQt(buttons), m_parent);
    // Plain text, so characters in the message are never taken as markup.
    box.setTextFormat(Qt::PlainText);
    return FromQt(box.exec());
}

QString QtInteraction::ChooseFile(const FileDialog &dialog)
{
    QFileDialog chooser(m_parent, dialog.title, dialog.folder);
    chooser.setNameFilters(FileDialogFilter::ToQt(dialog.filter));
    chooser.setDefaultSuffix(dialog.defaultExtension);
    if (dialog.kind == FileDialog::Kind::Save) {
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        chooser.setFileMode(QFileDialog::AnyFile);
    } else {
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        chooser.setFileMode(dialog.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!dialog.proposedName.isEmpty())
        chooser.selectFile(dialog.proposedName);
    // An empty string means nothing was chosen.
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    return chooser.selectedFiles().value(0);
}

int QtInteraction::ChooseItem(const QString &title, const QStringList &items)
{
    QInputDialog chooser(m_parent);
    chooser.setWindowTitle(title);
    chooser.setLabelText(title);
    chooser.setComboBoxItems(items);
    chooser.setComboBoxEditable(false);
    if (chooser.exec() != QDialog::Accepted)
        return -1;
    // Gives -1 on cancel; indexOf maps the chosen text back to its position, taking the first
    // match when items repeat.
    return int(items.indexOf(chooser.textValue()));
}

void QtInteraction::BeginBusy(const QString &statusText, qint64 maximum)
{
    // Only the first of nested calls resets the cancel flag and installs the filter and cursor;
    // inner calls only change the status text and restart the interval.
    if (m_busyDepth++ == 0) {
        m_cancel = false;
        qApp->installEventFilter(m_filter.get());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_statusBar.ShowBusy(statusText, maximum);
    m_sinceEvents.start();
}

void QtInteraction::Progress(qint64 value)
{
    m_statusBar.SetProgress(value);
    LetEventsRun();
}

void QtInteraction::EndBusy()
{
    // An unmatched call is ignored, so the depth never goes negative.
    if (m_busyDepth == 0)
        return;
    if (--m_busyDepth > 0)
        return;
    m_statusBar.EndBusy();
    qApp->removeEventFilter(m_filter.get());
    QApplication::restoreOverrideCursor();
}

bool QtInteraction::CancelRequested()
{
    // An operation that asks can be stopped, so the user is told how.
    if (m_busyDepth > 0)
        m_statusBar.ShowCancelHint();
    LetEventsRun();
    return m_cancel;
}

void QtInteraction::LetEventsRun()
{
    // Events run only while busy and no more than every EventInterval ms; for example, with
    // Progress called every 10 ms they run on about every fifth call.
    if (m_busyDepth == 0 || !m_sinceEvents.isValid() || m_sinceEvents.elapsed() < EventInterval)
        return;
    // Queued key presses reach the filter here, so Escape can set m_cancel only during these
    // calls.
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

} // namespace tav
