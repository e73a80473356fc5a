/*
 * Wraps a file generation run. It derives the output path from the index path, runs the generator,
 * clears the changed flags only after a successful run, and formats the notice for a failed one.
 */
#include "generation/IndexFileGenerator.h"

#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"

#include <QFileInfo>

namespace tav {

QString IndexFileGenerator::DefaultOutputPath(const QString &indexPath, const IndexStyle &style)
{
    const QString suffix = QFileInfo(indexPath).suffix();
    // Only the last extension is cut: "/data/book.v2.tav" with UserFileName "rtf" gives
    // "/data/book.v2.rtf". A path without an extension just gets the dot and the name appended.
    const QString base = suffix.isEmpty() ? indexPath : indexPath.chopped(suffix.size() + 1);
    return base + u'.' + style.Codes.UserFileName;
}

bool IndexFileGenerator::Generate(
    IndexGeneration &generator, IndexData &records, IndexStyle &style, const QString &path)
{
    generator.SetRecords(&records);
    generator.SetFilename(path);
    generator.Generate();
    // A nonzero status is a failed run, and both the style and the records then stay marked as
    // changed.
    if (generator.Status() != 0)
        return false;
    style.IndexHasChanged = false;
    records.SetIndexHasChanged(false);
    return true;
}

QString IndexFileGenerator::FailureMessage(int status, const QString &text)
{
    const QString lineEnd = QStringLiteral("\r\n");
    return QStringLiteral("The following error occured during index generation") + lineEnd + lineEnd
        + QStringLiteral("Error ") + QString::number(status) + QStringLiteral(": ") + text + lineEnd
        + lineEnd
        + QStringLiteral("The index may be flawed or may not have been generated at all.");
}

} // namespace tav
