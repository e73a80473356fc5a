#pragma once

#include "storage/Interaction.h"

#include <QString>

#include <functional>

namespace tav {

// The rules every file command follows in its dialogs: the index filter, the default
// extension, and asking again while the chosen file is refused.
class IndexFileDialog
{
public:
    static QString DefaultExtension(); // "tvx"
    static QString IndexFilter(); // "TAV Index 6.0 (*.tvx)|*.tvx"
    static QString OpenFilter(); // also the files of older versions

    static FileDialog Open(
        const QString &title, const QString &folder, const QString &proposedName = QString());
    static FileDialog Save(
        const QString &title, const QString &folder, const QString &proposedName = QString());

    // Returns the chosen file, or an empty text when the dialog was cancelled. A given path
    // stands for the first answer of the dialog (the command line names its files); a file
    // that is refused brings the dialog up again. With checkExtension a file whose
    // extension is not the dialog's default one is refused with a notice; accept may refuse
    // a file for its own reasons, telling the user itself.
    static QString Choose(Interaction &ui, const FileDialog &dialog, const QString &given = {},
        bool checkExtension = true, const std::function<bool(const QString &)> &accept = {});
};

} // namespace tav
