// Feeds arbitrary RTF to the reader and arbitrary formatted text to the writer, and checks
// what they guarantee for any input: no crash, text in canonical form, no character that the
// input did not hold, and RTF whose groups balance.
#include "FuzzRequire.h"
#include "text/RichTextBridge.h"
#include "text/TAVFormat.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace tav;
using tav::fuzz::Require;

namespace {

// Braces that are not escaped open and close groups; in a well-formed document every group
// closes and none closes before it opens.
bool GroupsBalance(const QString &rtf)
{
    qsizetype depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == u'\\')
            ++i;
        else if (rtf[i] == u'{')
            ++depth;
        else if (rtf[i] == u'}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

void CheckReading(const QString &rtf)
{
    const QString text = RichTextBridge::RTFToTAV(rtf);
    Require(TAVFormat::Normalize(text) == text, "read text is in canonical form", rtf);
    // Every visible character stands for at least one character of the RTF.
    Require(TAVFormat::RemoveAllCodes(text).size() <= rtf.size(), "no character from nowhere", rtf);
}

void CheckWriting(const QString &text)
{
    const QString rtf = RichTextBridge::TAVToRTF(text);
    Require(rtf.startsWith(QStringLiteral("{\\rtf1 ")), "a document is written", text);
    Require(GroupsBalance(rtf), "the document's groups balance", text);
    const QString back = RichTextBridge::RTFToTAV(rtf);
    Require(TAVFormat::Normalize(back) == back, "read-back text is in canonical form", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    // RTF is 8-bit text; formatted text is anything.
    const QString latin1 = QString::fromLatin1(bytes, qsizetype(size));
    CheckReading(latin1);
    CheckWriting(latin1);
    const QString utf8 = QString::fromUtf8(bytes, qsizetype(size));
    CheckReading(utf8);
    CheckWriting(utf8);
    return 0;
}
