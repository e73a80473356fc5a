/*
 * Keeps the recent-file slots ordered by recency and turns the filled ones into File menu
 * captions.
 */
#include "shell/RecentFiles.h"

#include "shell/IndexPath.h"

#include <algorithm>

namespace tav {

void RecentFiles::Add(Slots &files, const QString &path)
{
    // Paths are compared as exact strings. For slots A,B,C,D, adding C rotates A..C to give
    // C,A,B,D. Adding E rotates the whole array to D,A,B,C, and the front is then set to E, giving
    // E,A,B,C.
    auto listed = std::find(files.begin(), files.end(), path);
    if (listed == files.end())
        listed = files.end() - 1;
    std::rotate(files.begin(), listed, listed + 1);
    files.front() = path;
}

QList<RecentFiles::MenuEntry> RecentFiles::MenuEntries(
    const Slots &files, bool indexOpen, const QString &indexesFolder)
{
    QList<MenuEntry> entries;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty())
            continue;
        const int slot = int(i) + 1;
        const QString shortened
            = IndexPath::ShortenPath(files[i], MenuWidth, indexOpen ? QString() : indexesFolder);
        entries.append({ slot, u'&' + QString::number(slot) + u' ' + shortened, files[i] });
    }
    return entries;
}

} // namespace tav
