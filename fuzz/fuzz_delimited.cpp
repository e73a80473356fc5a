// Feeds arbitrary bytes to the delimited-text line reading: the field list of a first line,
// the split of a line and its mapping into an entry, under the layouts users choose.
#include "FuzzRequire.h"
#include "exchange/CodePage.h"
#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedFormat.h"
#include "exchange/FieldMapping.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tav;
using tav::fuzz::Require;

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = CodePage::DecodeText(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const DelimitedFormat formats[] = {
        { QStringLiteral(","), true },
        { QStringLiteral("\t"), false },
        { QStringLiteral(";"), false },
        { QStringLiteral("~"), true },
    };
    for (const DelimitedFormat &format : formats) {
        const QStringList names = DelimitedFieldList::Names(line, format, true);
        Require(names.size() <= DelimitedFieldList::MaxFields);
        const QStringList fields = format.Split(line);
        Require(!fields.isEmpty());
        const FieldMapping mapping = FieldMapping::ForFieldCount(int(names.size()));
        const SourceEntry entry = mapping.Apply(fields, QStringLiteral(":"));
        Require(entry.pages.size() == 1);
        for (const QString &heading : entry.headings)
            Require(heading == heading.trimmed());
        // Fields free of quotes and delimiters come back from their own line unchanged.
        bool plain = true;
        for (const QString &field : fields)
            plain = plain && !field.contains(u'"') && !field.contains(format.delimiter);
        if (plain)
            Require(format.Split(format.Join(fields)) == fields);
    }
    return 0;
}
