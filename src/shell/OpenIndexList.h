#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class Configuration;

// The indexes open in any running copy of the program, kept in the settings file as one
// tab-separated entry ("OpenIndexes" in "Open Indexes"). Each change reads the file,
// changes the entry and writes it back at once, under a lock beside the file, so that two
// copies opening or closing at the same moment cannot drop each other's change. Paths are
// kept in their absolute form; letter case counts, as it does in the file system.
class OpenIndexList
{
public:
    explicit OpenIndexList(QString settingsPath);

    QStringList Paths() const;
    bool Contains(const QString &indexPath) const;
    // Both ignore a settings file that cannot be read or written: the lock beside each
    // index still keeps two copies off the same file.
    void Add(const QString &indexPath);
    void Remove(const QString &indexPath);

    // The entry of an open settings text.
    static QStringList Read(Configuration &store);
    static void Write(Configuration &store, const QStringList &paths);

private:
    template <typename Change> void Update(Change change);

    QString m_settingsPath;
};

} // namespace tav
