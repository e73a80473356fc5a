#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Where the Hunspell dictionaries are: the user's own folder first, then the folders the
// system's dictionary packages install into.
class DictionaryFinder
{
public:
    // "dictionaries" in the user's data folder, then the system folders.
    static QStringList Folders(const QString &userDataFolder);
    // The ".dic" file of a dictionary given by name ("en_US") or by path (a ".dic" file,
    // whose name is looked up in the folders when the file itself is gone); empty when
    // there is none.
    static QString Find(const QString &nameOrPath, const QStringList &folders);
    // The names of the dictionaries found in the folders, each once, sorted.
    static QStringList Installed(const QStringList &folders);
    // The name a dictionary is asked for by ("en_US" of "/x/en_US.dic").
    static QString NameOf(const QString &nameOrPath);
    // What the user is told when a dictionary is missing, with the package to install.
    static QString MissingText(const QString &name);
};

} // namespace tav
