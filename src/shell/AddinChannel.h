#pragma once

#include "shell/AddinList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tav {

class AddinHost;
struct ProgramSettings;

// The exchange with a running add-in through its interface file: the add-in writes command
// lines ("CMD:View Sorted"), the program answers each in its place ("RSP:View Sorted=Okay")
// by rewriting the file, and "CMD:Complete" ends the exchange. The file lives in the user's
// private runtime folder, readable and writable by the user alone, and the add-in learns its
// path from the environment and its command line; a file that someone else could have
// written is never read. The window polls; the answers and their limits are all here.
class AddinChannel
{
public:
    // How often the window looks at the file while an add-in runs, in milliseconds.
    static constexpr int PollInterval = 1000;
    // An add-in that writes more is answered in part, so that a flood never holds up the
    // window: the first lines are answered and one more line says the rest was dropped.
    static constexpr int MostLinesPerTurn = 100;
    static constexpr qsizetype LongestLine = 4096;
    // The environment variable that names the interface file to the add-in.
    static QString FileVariable(); // "TAVINDEX_ADDIN_FILE"

    AddinChannel(AddinHost &host, const ProgramSettings &settings);

    // The interface file of this copy of the program.
    static QString DefaultPath();
    // Uses another file (tests); it must lie in a folder only the user can enter.
    void SetPath(const QString &path) { m_path = path; }
    const QString &Path() const { return m_path; }

    // Makes the interface file afresh with one empty line and starts the add-in's program
    // with the file's path as its argument and in the environment; false with error set
    // when either fails.
    bool Start(const Addin &addin, QString &error);
    // Makes the interface file afresh with one empty line; the exchange is on.
    bool Open(QString &error);
    bool Active() const { return m_active; }

    enum class Turn { Unchanged, Answered, Complete, Refused };
    // One look at the file: when it changed since the program last wrote it, its commands
    // are carried out and answered (or, with "CMD:Complete", the file is removed and the
    // exchange ends; so does a file the add-in removed). A file not owned by the user or
    // writable by others is Refused and the exchange ends.
    Turn Poll();

    // The answers to the lines of one turn, one per line and an empty one after them;
    // complete is set when a line was "CMD:Complete".
    QStringList Answer(const QStringList &lines, bool &complete);

private:
    QString AnswerLine(const QString &line, bool &complete);
    bool IsTrusted() const;
    QStringList ReadLines() const;
    bool WriteLines(const QStringList &lines);
    void End();

    AddinHost &m_host;
    const ProgramSettings &m_settings;
    QString m_path;
    bool m_active = false;
    bool m_busy = false;
    qint64 m_writtenSize = -1;
    QDateTime m_writtenTime;
};

} // namespace tav
