#pragma once

#include "generation/IndexStyle.h"
#include "shell/IndexLock.h"
#include "text/Sorting.h"

#include <QString>

#include <memory>

class QCommandLineParser;
class QTextStream;

namespace tav {

class CliInteraction;
class IndexData;

// What a running command is given: its arguments, the user, the output, and the sorting
// rules under which the index files are opened.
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

    // Opens an existing index file for reading and writing, with the user's initials set
    // for the records it stamps, and loads its style, which sets up the sorting rules. The
    // index is locked against the desktop program until the command ends. Throws CliError
    // or AppError with the reason.
    std::unique_ptr<IndexData> OpenIndex(const QString &path);
    // Throws CliError when a copy of the program has the index open.
    static void RefuseIfOpenElsewhere(const QString &path);

    // The view named by a --view option: "entered" (also when empty), "sorted" or "page".
    static int SortModeOf(const QString &view);

    // The style and sorting rules of the index opened last.
    IndexStyle &Style() { return m_style; }
    Sorting &SortingRules() { return m_sorting; }

private:
    const QCommandLineParser &m_parser;
    CliInteraction &m_ui;
    QTextStream &m_out;
    Sorting m_sorting;
    IndexStyle m_style;
    IndexLock m_lock;
};

} // namespace tav
