#include "commands/search/GotoEntry.h"

#include "storage/IndexData.h"
#include "storage/KeyCollation.h"
#include "text/Sorting.h"

namespace tav {

namespace {

constexpr int HeadingLevels = 4;

} // namespace

QStringList GotoEntry::SplitHeadings(const QString &line)
{
    QStringList parts = line.split(u';');
    // Text after a third ";" belongs to the last level.
    while (parts.size() > HeadingLevels)
        parts[HeadingLevels - 1] += u';' + parts.takeAt(HeadingLevels);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

qint32 GotoEntry::Find(IndexData &sorted, const Sorting &sorting, const QStringList &headings)
{
    const QString typed[HeadingLevels]
        = { headings.value(0), headings.value(1), headings.value(2), headings.value(3) };
    if (!sorted.FindBySortKey(QStringLiteral(">="), typed[0], typed[1], typed[2], typed[3]))
        return 0;
    int deepest = -1;
    for (int level = 1; level < HeadingLevels; ++level) {
        if (!typed[level].isEmpty())
            deepest = level;
    }
    if (deepest < 0)
        return sorted.Record();
    // Typed headings are compared as keys with the records' keys, so capitals and codes do
    // not matter.
    QString typedKeys[HeadingLevels];
    for (int level = 0; level <= deepest; ++level)
        typedKeys[level] = sorting.SortHeadingField(typed[level], level);
    for (; !sorted.EndOfFile(); sorted.MoveNext()) {
        const QString fields[HeadingLevels]
            = { sorted.Main(), sorted.Sub1(), sorted.Sub2(), sorted.Sub3() };
        bool matches = true;
        for (int level = 0; level <= deepest && matches; ++level) {
            const QString key = sorting.SortHeadingField(fields[level], level);
            matches = key.left(typedKeys[level].size()) == typedKeys[level];
        }
        if (matches)
            return sorted.Record();
        const QString mainKey = sorting.SortHeadingField(fields[0], 0).left(typedKeys[0].size());
        if (KeyCollation::Compare(mainKey, typedKeys[0]) > 0)
            break;
    }
    // Past the typed Main (or at the end): the record before, the last of that Main.
    sorted.MovePrevious();
    if (sorted.BeginningOfFile())
        sorted.MoveFirst();
    return sorted.Record();
}

} // namespace tav
