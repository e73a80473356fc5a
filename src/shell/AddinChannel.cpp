/*
 * Runs a command exchange with an add-in through a shared file. Open makes the file owner-only
 * with one empty line, and Start also launches the add-in detached. Poll runs on the window's
 * timer. It notices the add-in's writes by comparing size and modification time with what
 * WriteLines last recorded, and checks ownership and permissions. It then has Answer turn each
 * line, through AnswerLine, into host calls or settings queries, and rewrites the file with the
 * responses. End clears m_active and deletes the file; m_busy stops a Poll that starts while
 * another is answering.
 */
#include "shell/AddinChannel.h"

#include "shell/AddinHost.h"
#include "shell/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>

#include <unistd.h>

namespace tav {

namespace {

const QString CommandPrefix = QStringLiteral("CMD:");
const QString UnknownCommand = QStringLiteral("RSP:Unknown Command");
const QString Okay = QStringLiteral("Okay");
constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// For example Response("Close", Okay) gives "RSP:Close=Okay", the form every named command answers
// in.
QString Response(const QString &name, const QString &result)
{
    return QStringLiteral("RSP:") + name + u'=' + result;
}

} // namespace

QString AddinChannel::FileVariable()
{
    return QStringLiteral("TAVINDEX_ADDIN_FILE");
}

AddinChannel::AddinChannel(AddinHost &host, const ProgramSettings &settings)
    : m_host(host)
    , m_settings(settings)
    , m_path(DefaultPath())
{
}

QString AddinChannel::DefaultPath()
{
    // The runtime folder is the user's own (mode 0700), so no one else can put a file of
    // that name there first; one file per running copy keeps two copies apart.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(
            QStringLiteral("tavindex-addin-%1.interface").arg(QCoreApplication::applicationPid()));
}

bool AddinChannel::Open(QString &error)
{
    // The old file is removed so that NewOnly can succeed; if a file reappears at the path before
    // the open, NewOnly fails rather than using it.
    QFile::remove(m_path);
    QFile file(m_path);
    // Made owner-only from the start, never widened afterwards.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly)) {
        error = QStringLiteral("The add-in interface file \"%1\" could not be made: %2")
                    .arg(m_path, file.errorString());
        return false;
    }
    file.close();
    // Written through WriteLines so that m_writtenSize and m_writtenTime describe this file, and
    // the first Poll treats it as unchanged until the add-in writes.
    if (!WriteLines({ QString() })) {
        error
            = QStringLiteral("The add-in interface file \"%1\" could not be written.").arg(m_path);
        return false;
    }
    m_active = true;
    return true;
}

bool AddinChannel::Start(const Addin &addin, QString &error)
{
    if (!Open(error))
        return false;
    QProcess process;
    process.setProgram(addin.program);
    // The add-in gets the path both as its only argument and in the variable named by
    // FileVariable.
    process.setArguments({ m_path });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(FileVariable(), m_path);
    process.setProcessEnvironment(environment);
    if (!process.startDetached()) {
        // End removes the file just made and clears m_active, so no Poll waits on an add-in that
        // never started.
        End();
        error = QStringLiteral("The add-in \"%1\" could not be started.").arg(addin.program);
        return false;
    }
    return true;
}

bool AddinChannel::IsTrusted() const
{
    const QFileInfo info(m_path);
    // All four must hold: a regular file, not a symbolic link, owned by the running user, with
    // neither the group nor the others write bit set.
    return info.isFile() && !info.isSymLink() && info.ownerId() == ::getuid()
        && !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

QStringList AddinChannel::ReadLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One line more than is answered, so that a flood is noticed without reading it all.
    const qint64 mostBytes = (MostLinesPerTurn + 1) * (LongestLine + 2);
    // With the limits, 101 × (4096 + 2) = 413,898 bytes are read at most; the 2 allows for CR LF
    // after each line.
    QString text = QString::fromUtf8(file.read(mostBytes));
    // Removing CR makes LF and CR LF line ends split alike.
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // The line end after the last command leaves an empty entry, which is no line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool AddinChannel::WriteLines(const QStringList &lines)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Every line, the last included, ends in CR LF, so Answer's trailing empty entry becomes a
    // blank line: "RSP:Close=Okay\r\n\r\n".
    const QByteArray text = lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    // Size and time are taken after close, from the file as it now stands, and are recorded even
    // when the write failed.
    const QFileInfo info(m_path);
    m_writtenSize = info.size();
    m_writtenTime = info.lastModified();
    return written;
}

void AddinChannel::End()
{
    m_active = false;
    QFile::remove(m_path);
}

AddinChannel::Turn AddinChannel::Poll()
{
    if (!m_active || m_busy)
        return Turn::Unchanged;
    const QFileInfo info(m_path);
    if (!info.exists()) {
        // The add-in took the file away: there is no one left to answer.
        m_active = false;
        return Turn::Complete;
    }
    // Matching both values means the file is still the program's own last write.
    if (info.size() == m_writtenSize && info.lastModified() == m_writtenTime)
        return Turn::Unchanged;
    // An empty file is one the add-in has just opened to write its commands into.
    if (info.size() == 0)
        return Turn::Unchanged;
    if (!IsTrusted()) {
        // Someone else's file, or one others may write: the exchange ends without a word
        // read from it, and the file is left for its owner.
        m_active = false;
        return Turn::Refused;
    }
    m_busy = true;
    // Resets m_busy on every return below, Complete included.
    const auto idle = qScopeGuard([this] { m_busy = false; });
    bool complete = false;
    const QStringList answers = Answer(ReadLines(), complete);
    // With Complete the answers built so far, including those to lines before it, are never
    // written; the file is deleted instead.
    if (complete) {
        End();
        return Turn::Complete;
    }
    WriteLines(answers);
    return Turn::Answered;
}

QStringList AddinChannel::Answer(const QStringList &lines, bool &complete)
{
    QStringList answers;
    const qsizetype answered = qMin(lines.size(), qsizetype(MostLinesPerTurn));
    for (qsizetype i = 0; i < answered; ++i)
        answers.append(AnswerLine(lines[i], complete));
    if (lines.size() > answered)
        answers.append(QStringLiteral("RSP:Too Many Commands"));
    answers.append(QString());
    return answers;
}

QString AddinChannel::AnswerLine(const QString &line, bool &complete)
{
    // An empty line gets an empty answer, so that answers stay in the same places as the lines
    // they answer.
    if (line.isEmpty())
        return {};
    if (line.size() > LongestLine)
        return QStringLiteral("RSP:Line Too Long");
    if (!line.startsWith(CommandPrefix))
        return UnknownCommand;
    // Split at the first '=': "CMD:Open=a=b.tvx" gives name "Open" and argument "a=b.tvx"; without
    // '=' the whole remainder is the name and the argument is null.
    const QString command = line.mid(CommandPrefix.size());
    const qsizetype equals = command.indexOf(u'=');
    const QString name = equals < 0 ? command : command.left(equals);
    const QString argument = equals < 0 ? QString() : command.mid(equals + 1);

    using View = AddinHost::View;
    using State = AddinHost::WindowState;
    // Names match exactly and case-sensitively, including the space in "View Sorted".
    const struct
    {
        const char16_t *name;
        View view;
    } views[] = { { u"View AsEntered", View::AsEntered }, { u"View Sorted", View::Sorted },
        { u"View PageOrdered", View::PageOrdered }, { u"View Grouped", View::Grouped } };
    for (const auto &view : views) {
        if (name == QStringView(view.name)) {
            m_host.ShowView(view.view);
            return Response(name, Okay);
        }
    }
    const struct
    {
        const char16_t *name;
        State state;
    } states[] = { { u"WindowMinimize", State::Minimized }, { u"WindowMaximize", State::Maximized },
        { u"WindowNormal", State::Normal } };
    for (const auto &state : states) {
        if (name == QStringView(state.name)) {
            m_host.SetWindowState(state.state);
            return Response(name, Okay);
        }
    }
    if (name == u"QueryIndexPath")
        return Response(name, m_host.IndexPath());
    if (name == u"QueryIndexDir")
        return Response(name, m_settings.IndexesFolder);
    if (name == u"QueryTemplatesDir")
        return Response(name, m_settings.TemplatesFolder);
    if (name == u"QueryBackupsDir")
        return Response(name, m_settings.BackupsFolder);
    if (name == u"Open") {
        // Only index files: the command is no way to have the program open any other file.
        if (!argument.endsWith(QStringLiteral(".tvx"), Qt::CaseInsensitive))
            return Response(name, QStringLiteral("Not an index file"));
        // Okay reports that the request was passed on: OpenIndex returns nothing to report.
        m_host.OpenIndex(argument);
        return Response(name, Okay);
    }
    if (name == u"OpenMostRecent") {
        m_host.OpenMostRecent();
        return Response(name, Okay);
    }
    if (name == u"Close") {
        m_host.CloseIndex();
        return Response(name, Okay);
    }
    if (name == u"Complete") {
        // The empty answer is never written, because Poll ends the exchange instead.
        complete = true;
        return {};
    }
    return UnknownCommand;
}

} // namespace tav
