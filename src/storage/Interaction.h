#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// What the platform's open or save dialog is asked to show.
struct FileDialog
{
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    QString title;
    // Pairs of description and pattern, all joined by "|": "TAV Index 6.0 (*.tvx)|*.tvx".
    QString filter;
    QString defaultExtension; // without the "."
    QString folder; // where the dialog starts
    QString proposedName; // the file name offered in the dialog
    // Open dialogs: only existing files can be chosen. Save dialogs confirm overwriting.
    bool mustExist = true;
};

// The only way the libraries reach the user. The desktop program shows dialogs and the
// status bar, the command-line tool writes to standard error and answers from its flags,
// tests record every call and answer from a script.
class Interaction
{
public:
    enum class Icon { Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Interaction() = default;

    // A modal message box with a fixed text and caption ("Notice", "Warning", "Error", ...).
    virtual Answer Message(
        const QString &text, const QString &title, Icon icon, Buttons buttons = Buttons::Ok)
        = 0;

    // The full path of the chosen file, or an empty text when the dialog was cancelled. The
    // current folder stays as it was.
    virtual QString ChooseFile(const FileDialog &dialog) = 0;

    // Busy indicator: a status text and a gauge from 0 to maximum. EndBusy clears both.
    virtual void BeginBusy(const QString &statusText, qint64 maximum) = 0;
    virtual void Progress(qint64 value) = 0;
    virtual void EndBusy() = 0;

    // The program-wide cancel flag (Escape). Long loops test it before each record; the
    // implementation lets pending window events run, at most every 50 ms.
    virtual bool CancelRequested() = 0;
    virtual void ClearCancel() = 0;

    // One item chosen from a list: its position, or -1 when the user cancelled.
    virtual int ChooseItem(const QString &title, const QStringList &items) = 0;
};

// RAII for the busy indicator, so an early return or an exception never leaves it on.
class BusyScope
{
public:
    BusyScope(Interaction &ui, const QString &statusText, qint64 maximum)
        : m_ui(ui)
    {
        m_ui.BeginBusy(statusText, maximum);
    }
    ~BusyScope() { m_ui.EndBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

    void Progress(qint64 value) { m_ui.Progress(value); }

private:
    Interaction &m_ui;
};

} // namespace tav
