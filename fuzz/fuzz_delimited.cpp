// Feeds arbitrary bytes to delimited text in two ways: as lines of a file, split into records
// under the layouts users choose and mapped into entries, and as the fields of a record that
// is written and read back, which must give the fields exactly.
#include "FuzzRequire.h"
#include "exchange/CodePage.h"
#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedFormat.h"
#include "exchange/DelimitedRecordParser.h"
#include "exchange/FieldMapping.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tav;
using tav::fuzz::Require;

namespace {

// Hands text to the parser as a file of it would arrive: split at LF, a CR before the LF
// counted as part of the line end. The records the text completes, in order.
QList<QStringList> Records(const QString &text, const DelimitedFormat &format)
{
    DelimitedRecordParser parser(format);
    QList<QStringList> records;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        QStringView end;
        if (i + 1 < lines.size()) {
            end = line.endsWith(u'\r') ? QStringView(u"\r\n") : QStringView(u"\n");
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
        if (parser.AddLine(line, end)) {
            Require(!parser.Fields().isEmpty());
            records.append(parser.Fields());
        }
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = CodePage::DecodeText(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const DelimitedFormat formats[] = {
        { QStringLiteral(","), true },
        { QStringLiteral("\t"), false },
        { QStringLiteral(";"), true },
        { QStringLiteral("::"), false },
    };
    // The fields of the record to write: the text cut at each control character 0x1F.
    const QStringList fields = text.split(QChar(0x1F));
    for (const DelimitedFormat &format : formats) {
        for (const QStringList &record : Records(text, format)) {
            const QStringList names = DelimitedFieldList::Names(record, true);
            Require(names.size() <= DelimitedFieldList::MaxFields);
            const FieldMapping mapping = FieldMapping::ForFieldCount(int(names.size()));
            const SourceEntry entry = mapping.Apply(record, QStringLiteral(":"));
            Require(entry.pages.size() == 1);
            for (const QString &heading : entry.headings)
                Require(heading == heading.trimmed());
        }
        // Written with or without quotes, a record reads back whole where quotes are read.
        const QList<QStringList> back = Records(format.Line(fields), { format.delimiter, true });
        Require(back.size() == 1 && back.first() == fields);
    }
    return 0;
}
