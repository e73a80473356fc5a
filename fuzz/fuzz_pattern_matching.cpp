// Feeds arbitrary search texts, fields and replacements to the matcher in each search mode:
// it must end, keep its positions inside the field and build a replaced text of the length
// it reports.
#include "FuzzRequire.h"
#include "text/PatternMatching.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace tav;
using tav::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Search text, field and replacement are separated by line breaks.
    const QStringList parts = input.split(u'\n');
    const QString findWhat = parts.value(0);
    const QString text = parts.value(1);
    const QString replaceWith = parts.value(2);
    const int textLength = static_cast<int>(text.size());

    for (const auto mode : { PatternMatching::Mode::Plain, PatternMatching::Mode::Patterns,
             PatternMatching::Mode::RegularExpression }) {
        for (const bool matchCase : { false, true }) {
            PatternMatching matcher;
            matcher.SetFindWhat(findWhat);
            matcher.SetReplaceWith(replaceWith);
            matcher.SetSearchMode(mode);
            matcher.SetMatchCase(matchCase);
            matcher.SetMaintainCase(!matchCase);
            matcher.SetTextToSearch(text);
            // Every start position, as Find Next walks the field.
            for (int from = 1; from <= textLength + 1; ++from) {
                matcher.SetStartOffset(from);
                if (!matcher.IsMatch())
                    break;
                const int start = matcher.StartOffset();
                const int end = matcher.MatchEnd();
                Require(start >= 1 && end >= start - 1 && end <= textLength, "match inside field",
                    input);
                const QString replaced = matcher.Replaced();
                Require(replaced.size() == textLength - (end - start + 1) + matcher.ReplaceLength(),
                    "replaced length", input);
                if (matcher.MatchedWholeField())
                    break;
                from = start;
            }
        }
    }
    return 0;
}
