#include "shell/IndexPath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString Root = u"/"_s;
const QString Ellipsis = u"..."_s;
// Characters no index file name may hold: a file made here must still open on systems
// that forbid them.
const QString NameForbidden = u"\\/:*?\"<>|"_s;
// A folder may hold separators, and ":" and "\" are ordinary folder characters here.
const QString FolderForbidden = u"*?\"<>|"_s;
constexpr int MaxExtensionLength = 3;
constexpr int MaxFileNameBytes = 255;
constexpr int MaxPathBytes = 4095;

bool HasAny(const QString &text, const QString &characters)
{
    return std::any_of(text.cbegin(), text.cend(),
        [&characters](QChar c) { return c.unicode() < 0x20 || characters.contains(c); });
}

} // namespace

QString IndexPath::Normalized(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

SplitPath IndexPath::SplitIndexPath(const QString &path)
{
    SplitPath parts;
    if (path.trimmed().isEmpty()) {
        parts.status = SplitPath::BadName;
        return parts;
    }
    // A trailing separator names a folder, which leaves the file name empty.
    const QString cleaned = Normalized(path) + (path.endsWith(Root) ? Root : QString());
    const QString rest = cleaned.mid(1);
    const qsizetype lastSlash = rest.lastIndexOf(Root);
    const QString fileName = rest.mid(lastSlash + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    parts.drive = Root;
    parts.folder = rest.left(lastSlash + 1);
    parts.name = dot < 0 ? fileName : fileName.left(dot);
    parts.extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    parts.fullPath = parts.drive + parts.folder + fileName;

    if (fileName.toUtf8().size() > MaxFileNameBytes || cleaned.toUtf8().size() > MaxPathBytes)
        parts.status = SplitPath::TooLong;
    else if (parts.extension.size() > MaxExtensionLength
        || HasAny(parts.extension, NameForbidden + u'.'))
        parts.status = SplitPath::BadExtension;
    else if (parts.name.isEmpty() || HasAny(parts.name, NameForbidden))
        parts.status = SplitPath::BadName;
    else if (HasAny(parts.folder, FolderForbidden))
        parts.status = SplitPath::BadFolder;
    else
        parts.status
            = QFileInfo::exists(parts.fullPath) ? SplitPath::Exists : SplitPath::DoesNotExist;
    return parts;
}

QString IndexPath::ShortenPath(const QString &path, int limit, const QString &baseFolder)
{
    QString text = path;
    if (!baseFolder.isEmpty() && text.startsWith(baseFolder, Qt::CaseInsensitive))
        text = text.mid(baseFolder.size());
    const qsizetype lastSlash = text.lastIndexOf(Root);
    if (text.size() <= limit || lastSlash < 0)
        return text;
    // Cuts fall only between folders, so no name is shown broken, and the file name is
    // always whole: the first part (the root, or a relative path's first folder), then as
    // many of the last folders as fit.
    QStringList folders = text.left(lastSlash).split(Root);
    const QString head = folders.takeFirst() + Root;
    QString tail = text.mid(lastSlash + 1);
    const qsizetype marks = Ellipsis.size() + Root.size();
    while (!folders.isEmpty()
        && head.size() + marks + folders.last().size() + Root.size() + tail.size() <= limit) {
        tail = folders.takeLast() + Root + tail;
    }
    QString shortened = folders.isEmpty() ? head + tail : head + Ellipsis + Root + tail;
    if (shortened.size() > limit)
        shortened = Ellipsis + Root + tail;
    return shortened.size() < text.size() ? shortened : text;
}

QString IndexPath::WithExtension(const QString &path, const QString &extension)
{
    return BaseName(path) + u'.' + extension;
}

QString IndexPath::BaseName(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(Root);
    return dot > slash ? path.left(dot) : path;
}

bool IndexPath::SamePath(const QString &a, const QString &b)
{
    // A file not made yet is resolved through its folder.
    const auto resolved = [](const QString &path) {
        const QFileInfo file(Normalized(path));
        if (file.exists())
            return file.canonicalFilePath();
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? file.filePath() : folder + Root + file.fileName();
    };
    return resolved(a) == resolved(b);
}

} // namespace tav
