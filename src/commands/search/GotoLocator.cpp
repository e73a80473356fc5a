/*
 * Scans a view from its first row for the first record whose Page, split by Locators, has the
 * asked page value and, where given, the asked chapter and volume, compared without format codes.
 */
#include "commands/search/GotoLocator.h"

#include "storage/IndexData.h"
#include "text/Locators.h"
#include "text/TAVFormat.h"

namespace tav {

qint32 GotoLocator::Find(IndexData &view, Locators &locators, const Wanted &wanted)
{
    bool isNumber = false;
    // Outer spaces are ignored; text such as "12a" is no number and finds nothing.
    const qlonglong page = wanted.page.trimmed().toLongLong(&isNumber);
    // Roman pages have the value 0, so 0 would find them all rather than a page.
    if (!isNumber || page <= 0)
        return 0;
    const QString chapter = wanted.chapter.trimmed();
    const QString volume = wanted.volume.trimmed();
    for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
        locators.SeparateLocator(view.Page());
        if (locators.Page1Val() != page)
            continue;
        if (!chapter.isEmpty() && TAVFormat::RemoveAllCodes(locators.Chapter()) != chapter)
            continue;
        if (!volume.isEmpty() && TAVFormat::RemoveAllCodes(locators.Volume()) != volume)
            continue;
        return view.Record();
    }
    return 0;
}

} // namespace tav
