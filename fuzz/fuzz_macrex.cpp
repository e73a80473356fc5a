// Feeds arbitrary bytes to the MACREX backup line reading: the split into headings, locators
// and cross-references, and the marks.
#include "FuzzRequire.h"
#include "exchange/CodePage.h"
#include "exchange/MacrexCodes.h"
#include "exchange/MacrexLineParser.h"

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
    const MacrexLineParser parser(QStringLiteral(":"), QStringLiteral("~"));
    const SourceEntry entry = parser.Parse(line);
    Require(!entry.pages.isEmpty());
    // The placeholder of escaped commas never reaches a record unless the line held it.
    const QString placeholder = QStringLiteral("#comma#");
    if (!line.contains(placeholder)) {
        for (const QString &page : entry.pages)
            Require(!page.contains(placeholder));
        for (const QString &heading : entry.headings)
            Require(!heading.contains(placeholder));
    }
    for (const QString &heading : entry.headings)
        Require(heading == heading.trimmed());

    // Text without the format's marks survives being written and read back, commas
    // included.
    QString plain = line;
    for (const QChar mark : QStringView(u"^\\{}~/"))
        plain.remove(mark);
    Require(MacrexCodes::ToFormattedText(MacrexCodes::FromFormattedText(plain)) == plain);
    return 0;
}
