#include "storage/HeadingMatch.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace tav {

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QString Folded(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toCaseFolded();
}

// The searched text as the function compares it, made once per statement: most headings
// are plain ASCII, and comparing their bytes saves converting a million of them.
struct Needle
{
    explicit Needle(std::string_view utf8)
        : folded(Folded(utf8))
        , ascii(IsAscii(utf8))
    {
        if (ascii) {
            lowered.assign(utf8);
            std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
        }
    }

    QString folded;
    std::string lowered; // only for an ASCII text
    bool ascii;
};

// The heading of one level; empty when the entry has fewer levels. Tabs never occur inside
// a multi-byte character, so the bytes can be split as they are.
std::string_view LevelOf(std::string_view entry, int level)
{
    if (level < 0)
        return entry;
    for (int i = 0; i < level; ++i) {
        const size_t tab = entry.find('\t');
        if (tab == std::string_view::npos)
            return {};
        entry.remove_prefix(tab + 1);
    }
    return entry.substr(0, entry.find('\t'));
}

bool Matches(std::string_view heading, const Needle &needle, bool wholeLevel)
{
    if (needle.ascii && IsAscii(heading)) {
        const auto same = [](char fromHeading, char fromNeedle) {
            return AsciiLower(fromHeading) == fromNeedle;
        };
        if (wholeLevel)
            return heading.size() == needle.lowered.size()
                && std::equal(heading.begin(), heading.end(), needle.lowered.begin(), same);
        return std::search(heading.begin(), heading.end(), needle.lowered.begin(),
                   needle.lowered.end(), same)
            != heading.end();
    }
    const QString folded = Folded(heading);
    return wholeLevel ? folded == needle.folded : folded.contains(needle.folded);
}

std::string_view TextOf(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)))
                : std::string_view();
}

// TAVHEADING(entry, level, text, wholeLevel): 1 when the heading level of entry contains
// (or, with wholeLevel, is) text, letter case ignored.
void HeadingFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    auto *needle = static_cast<Needle *>(sqlite3_get_auxdata(context, 2));
    std::unique_ptr<Needle> made;
    if (!needle) {
        made = std::make_unique<Needle>(TextOf(arguments[2]));
        needle = made.get();
    }
    const bool matched = Matches(LevelOf(TextOf(arguments[0]), sqlite3_value_int(arguments[1])),
        *needle, sqlite3_value_int(arguments[3]) != 0);
    sqlite3_result_int(context, matched ? 1 : 0);
    // Handed over last: the engine may drop it at once.
    if (made)
        sqlite3_set_auxdata(
            context, 2, made.release(), [](void *data) { delete static_cast<Needle *>(data); });
}

SqlCriteria Criteria(int level, const QString &text, bool wholeLevel)
{
    return { QStringLiteral("%1([Entry], ?, ?, %2)")
                 .arg(QLatin1StringView(HeadingMatch::FunctionName))
                 .arg(wholeLevel ? 1 : 0),
        { level, text } };
}

} // namespace

void HeadingMatch::Register(sqlite3 *db)
{
    sqlite3_create_function_v2(db, FunctionName, 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        &HeadingFunction, nullptr, nullptr, nullptr);
}

SqlCriteria HeadingMatch::Contains(int level, const QString &text)
{
    return Criteria(level, text, false);
}

SqlCriteria HeadingMatch::Equals(int level, const QString &text)
{
    return Criteria(level, text, true);
}

} // namespace tav
