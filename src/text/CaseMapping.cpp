#include "text/CaseMapping.h"

#include "text/CharacterNames.h"

#include <unicode/stringoptions.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <memory>

namespace tav {

namespace {

// The longest full mapping of one character is three characters; room for surrogates.
constexpr int32_t MappedCapacity = 8;

using IcuMapping
    = int32_t (*)(UChar *, int32_t, const UChar *, int32_t, const char *, UErrorCode *);

// The character itself when ICU cannot map it, so that text is never lost.
QString Mapped(char32_t c, IcuMapping mapping)
{
    const QString source = CharacterNames::Text(c);
    UChar mapped[MappedCapacity];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = mapping(mapped, MappedCapacity,
        reinterpret_cast<const UChar *>(source.utf16()), int32_t(source.size()), "", &error);
    if (U_FAILURE(error))
        return source;
    return QString(reinterpret_cast<const QChar *>(mapped), length);
}

struct CaseMapClose
{
    void operator()(UCaseMap *map) const { ucasemap_close(map); }
};

// Title-casing one character as a whole word needs no word-break iterator; the map is made
// once per thread since ICU's maps are not shared between threads.
UCaseMap *TitleMap()
{
    thread_local const std::unique_ptr<UCaseMap, CaseMapClose> map = [] {
        UErrorCode error = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, CaseMapClose>(ucasemap_open("",
            U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT,
            &error));
    }();
    return map.get();
}

} // namespace

QString CaseMapping::Upper(char32_t c)
{
    if (c < 0x80)
        return QString(QChar(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c));
    return Mapped(c, u_strToUpper);
}

QString CaseMapping::Lower(char32_t c)
{
    if (c < 0x80)
        return QString(QChar(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c));
    return Mapped(c, u_strToLower);
}

QString CaseMapping::Title(char32_t c)
{
    UCaseMap *map = TitleMap();
    if (c < 0x80 || !map)
        return Upper(c);
    const QString source = CharacterNames::Text(c);
    UChar mapped[MappedCapacity];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = ucasemap_toTitle(map, mapped, MappedCapacity,
        reinterpret_cast<const UChar *>(source.utf16()), int32_t(source.size()), &error);
    if (U_FAILURE(error))
        return source;
    return QString(reinterpret_cast<const QChar *>(mapped), length);
}

bool CaseMapping::IsCased(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_CASED);
}

bool CaseMapping::IsCaseIgnorable(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_CASE_IGNORABLE);
}

bool CaseMapping::IsUpper(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_UPPERCASE) || u_istitle(UChar32(c));
}

bool CaseMapping::IsLower(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_LOWERCASE);
}

} // namespace tav
