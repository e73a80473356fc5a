// Feeds arbitrary bytes to the CINDEX backup line reading: the code page, the marks and the
// split into records.
#include "FuzzRequire.h"
#include "exchange/CindexCharacters.h"
#include "exchange/CindexCodes.h"
#include "exchange/CindexLineParser.h"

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
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString line = CindexCharacters::Decode(bytes);
    // One character for every byte, and back to as many bytes.
    Require(line.size() == bytes.size());
    Require(CindexCharacters::Encode(line).size() == line.size());

    const SourceEntry entry = CindexLineParser::Parse(line);
    Require(!entry.pages.isEmpty());
    for (const QString &page : entry.pages)
        Require(
            page == page.trimmed() || page.startsWith(QStringLiteral("see"), Qt::CaseInsensitive));
    for (const QString &heading : entry.headings)
        Require(!heading.contains(u'\t') && heading == heading.trimmed());
    if (!line.contains(u'\t'))
        Require(entry.headings[0].isEmpty());

    // Text without the format's marks survives being written and read back.
    QString plain = line;
    for (const QChar mark : QStringView(u"\\{}<>/\u0178"))
        plain.remove(mark);
    Require(CindexCodes::ToFormattedText(CindexCodes::FromFormattedText(plain)) == plain);
    return 0;
}
