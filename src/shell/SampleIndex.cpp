/*
 * Builds the sample index database once from tab-separated text. Each line after the header
 * becomes one entry, with its five fields trimmed and underscore-marked words turned into italic
 * codes. All entries are added inside one transaction.
 */
#include "shell/SampleIndex.h"

#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace tav {

namespace {

QString WithItalics(QString text)
{
    // Example: "see _Index_ rules" becomes "see /i1Index/i0 rules"; a lone underscore has no
    // partner and stays as it is.
    static const QRegularExpression marked(QStringLiteral("_([^_]+)_"));
    return text.replace(marked, QStringLiteral("/i1\\1/i0"));
}

} // namespace

bool SampleIndex::Create(const QString &path, const QString &tabSeparatedText)
{
    // An existing file counts as success, so later calls open it untouched.
    if (QFileInfo::exists(path))
        return true;
    int status = 0;
    if (!IndexData::CreateIndexDatabase(path, status))
        return false;
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    QStringList lines = tabSeparatedText.split(u'\n', Qt::SkipEmptyParts);
    // The first line is the header.
    if (!lines.isEmpty())
        lines.removeFirst();
    bool stored = true;
    index.StartTransaction();
    for (const QString &line : lines) {
        QStringList fields = line.split(u'\t');
        // Pads a short line with empty fields and drops any beyond the fifth, so that fields[0] to
        // fields[4] always exist.
        fields.resize(5);
        for (QString &field : fields)
            field = WithItalics(field.trimmed());
        // AddEntry runs before the && so that it is never skipped; one failure makes the result
        // false, but the remaining lines are still added.
        stored = index.AddEntry(fields[0], fields[1], fields[2], fields[3], fields[4], status)
            && stored;
    }
    index.EndTransaction();
    return stored;
}

} // namespace tav
