#pragma once

#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"

#include <QString>

class QCommandLineParser;
class QTextStream;

namespace tav {

class CliInteraction;
class IndexData;

// What a running command is given: its arguments, the user, the output, and the one session
// of the index it works on, with the program settings of the user.
class CommandContext
{
public:
    CommandContext(const QCommandLineParser &parser, CliInteraction &ui, QTextStream &out);
    ~CommandContext();

    QString Positional(int index) const;
    qsizetype PositionalCount() const;
    bool IsSet(const QString &option) const;
    QString Value(const QString &option) const;

    CliInteraction &Ui() { return m_ui; }
    QTextStream &Out() { return m_out; }

    // Opens an existing index file in the session for reading and writing, with the user's
    // initials set for the records it stamps, and loads its style, which sets up the sorting
    // rules; an index without records stays without. The index is locked against the desktop
    // program until the command ends. Throws CliError or AppError with the reason.
    IndexData &OpenIndex(const QString &path);
    // Throws CliError when a copy of the program has the index open.
    static void RefuseIfOpenElsewhere(const QString &path);

    // The view named by a --view option: "entered" (also when empty), "sorted" or "page".
    static int SortModeOf(const QString &view);

    IndexSession &Session() { return m_session; }
    ProgramSettings &Settings() { return m_settings; }
    // The style and sorting rules of the open index.
    IndexStyle &Style() { return m_session.Style(); }
    // Stores the style held in the session in the open index and puts it into effect; when
    // that changes the sorting rules the index is resorted, as confirming the style dialog
    // does. Throws CliError when the resort is cancelled.
    void SaveStyle();
    Sorting &SortingRules() { return m_session.SortingRules(); }

private:
    const QCommandLineParser &m_parser;
    CliInteraction &m_ui;
    QTextStream &m_out;
    ProgramSettings m_settings;
    IndexSession m_session;
};

} // namespace tav
