/*
 * Builds the main window's caption from the program title and, while an index is open, the last
 * part of its path; for example, "dir/book.idx" adds " - book.idx".
 */
#include "ui/window/WindowCaption.h"

#include <QFileInfo>

namespace tav {

QString WindowCaption::ProgramTitle()
{
    return QStringLiteral("TAV Index Professional");
}

QString WindowCaption::For(const QString &indexPath)
{
    if (indexPath.isEmpty())
        return ProgramTitle();
    return ProgramTitle() + QStringLiteral(" - ") + QFileInfo(indexPath).fileName();
}

} // namespace tav
