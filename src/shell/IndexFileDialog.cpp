/*
 * Builds the dialog descriptions the index file commands use and runs the loop that asks for a
 * file until one passes every check or the user cancels. Open and Save differ only in their kind
 * and in mustExist; both take the index filter and the default extension. Choose takes a given
 * path as its first answer, then falls back to showing the dialog.
 */
#include "shell/IndexFileDialog.h"

#include "shell/UserMessages.h"

#include <QFileInfo>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

FileDialog Dialog(
    FileDialog::Kind kind, const QString &title, const QString &folder, const QString &proposedName)
{
    FileDialog dialog;
    dialog.kind = kind;
    dialog.title = title;
    dialog.filter = IndexFileDialog::IndexFilter();
    dialog.defaultExtension = IndexFileDialog::DefaultExtension();
    dialog.folder = folder;
    dialog.proposedName = proposedName;
    // Only an open dialog demands an existing file; Choose checks this itself for a typed path.
    dialog.mustExist = kind == FileDialog::Kind::Open;
    return dialog;
}

} // namespace

QString IndexFileDialog::DefaultExtension()
{
    return u"tvx"_s;
}

QString IndexFileDialog::IndexFilter()
{
    return u"TAV Index 6.0 (*.tvx)|*.tvx"_s;
}

QString IndexFileDialog::OpenFilter()
{
    return u"TAV Index v6.0 [v5.x, v4.0](*.tvx;*.mdb)|*.tvx;*.mdb"_s;
}

FileDialog IndexFileDialog::Open(
    const QString &title, const QString &folder, const QString &proposedName)
{
    return Dialog(FileDialog::Kind::Open, title, folder, proposedName);
}

FileDialog IndexFileDialog::Save(
    const QString &title, const QString &folder, const QString &proposedName)
{
    return Dialog(FileDialog::Kind::Save, title, folder, proposedName);
}

QString IndexFileDialog::Choose(Interaction &ui, const FileDialog &dialog, const QString &given,
    bool checkExtension, const std::function<bool(const QString &)> &accept)
{
    QString answer = given;
    for (;;) {
        // Only the first round can be typed, because answer is cleared before any check; every
        // refused file brings the dialog up again.
        const bool typed = !answer.isEmpty();
        const QString path = typed ? answer : ui.ChooseFile(dialog);
        answer.clear();
        // An empty result from the dialog means it was cancelled, so the whole choice ends empty.
        if (path.isEmpty())
            return QString();
        // The dialog itself lets only existing files through; a typed path is checked here.
        if (typed && dialog.mustExist && !QFileInfo::exists(path)) {
            UserMessages::Notice(
                ui, u"The file '"_s + path + u"' does not exist and cannot be opened."_s);
            continue;
        }
        // The comparison ignores letter case, so 'BOOK.TVX' passes; a name without a suffix gives
        // an empty suffix and is refused.
        if (checkExtension
            && QFileInfo(path).suffix().compare(dialog.defaultExtension, Qt::CaseInsensitive)
                != 0) {
            const QString verb = dialog.kind == FileDialog::Kind::Open ? u"select"_s : u"specify"_s;
            UserMessages::Notice(ui,
                u"You must "_s + verb + u" a file with an extension of '"_s
                    + dialog.defaultExtension + u"'."_s);
            continue;
        }
        // accept is optional, and a refusal from it loops back to the dialog without a notice
        // here.
        if (accept && !accept(path))
            continue;
        // What the save dialog asks of a file chosen in it.
        if (typed && dialog.kind == FileDialog::Kind::Save && QFileInfo::exists(path)
            && !UserMessages::Confirm(ui,
                u"The file '"_s + path + u"' already exists. Do you wish to overwrite it?"_s,
                u"Warning"_s))
            return QString();
        return path;
    }
}

} // namespace tav
