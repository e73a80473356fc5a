#include "commands/edit/FieldTidy.h"

#include "storage/IndexData.h"
#include "text/TAVFormat.h"

namespace tav {

void FieldTidy::Apply(IndexRecord &record)
{
    for (QString &heading : record.headings) {
        // The levels are stored joined by tabs, so a tab or line break from pasted text would
        // move the rest of a heading to the next level.
        for (const QChar c : { QChar(u'\t'), QChar(u'\r'), QChar(u'\n') })
            heading.replace(c, u' ');
        heading = TAVFormat::Normalize(heading.trimmed());
    }
    record.page = TAVFormat::Normalize(record.page.trimmed()).left(IndexData::MaxPageLength);
}

IndexRecord FieldTidy::CopyOf(const IndexRecord &source)
{
    IndexRecord copy;
    copy.headings = source.headings;
    copy.page = source.page;
    return copy;
}

} // namespace tav
