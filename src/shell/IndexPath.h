#pragma once

#include <QString>

namespace tav {

// The parts of an index file path, as the file commands check and rebuild it.
struct SplitPath
{
    // Outcome of the check; the values are those every file command reports.
    enum Status {
        DoesNotExist = 0,
        Exists = 1,
        TooLong = 2,
        BadExtension = 4,
        BadName = 5,
        BadFolder = 6,
    };

    QString fullPath; // drive + folder + name + "." + extension (no "." without extension)
    QString drive; // "/" : the root every absolute path starts from
    QString folder; // the folders below the root, each followed by "/"
    QString name;
    QString extension;
    int status = DoesNotExist;
};

// Path rules shared by every command that names an index file.
class IndexPath
{
public:
    // Makes path absolute (from the current folder), splits it and checks it: the file name
    // must fit the file system (status 2); the extension, shorter than 4 characters, and the
    // name must hold none of the characters that no index file name may contain (4, 5); the
    // folder none of those that cannot name a folder on every system the index may travel
    // to (6); otherwise the status tells whether the file exists (1) or not (0).
    static SplitPath SplitIndexPath(const QString &path);

    // Shortens a path for a menu to about limit characters: baseFolder is removed from the
    // front, then the root (or first folder) and the last whole folders that fit are kept
    // around a "..."; the file name is never cut, even where it alone passes the limit.
    static QString ShortenPath(const QString &path, int limit, const QString &baseFolder);

    // The file beside path with the same base name and another extension: the path with
    // everything after its last "." replaced.
    static QString WithExtension(const QString &path, const QString &extension);
    // The path without its extension (and its "."), the stem every file beside it shares.
    static QString BaseName(const QString &path);

    // True when both name the same file (after resolving links); letter case counts, as it
    // does in the file system.
    static bool SamePath(const QString &a, const QString &b);
    // The absolute, cleaned form used to compare and list paths.
    static QString Normalized(const QString &path);
};

} // namespace tav
