/*
 * Holds the four predefined paper sizes and maps a page-format number onto the page width and
 * height of an IndexStyle. Apply copies either a predefined size or the custom size stored in the
 * style, and SizeEdited keeps that stored custom size in step with edits made while "(custom)" is
 * chosen.
 */
#include "generation/PageFormats.h"

#include "generation/IndexStyle.h"

#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

struct PageFormat
{
    QStringView name;
    float width; // inches
    float height;
};

// Sized by Custom, so format numbers 0 to 3 index this array and Custom itself (4) lies just past
// its end.
constexpr std::array<PageFormat, PageFormats::Custom> Predefined { {
    { u"Letter  8 1/2 x 11 in", 8.5f, 11.0f },
    { u"Legal  8 1/2 x 14 in", 8.5f, 14.0f },
    { u"Executive  7 1/4 x 10 1/2 in", 7.25f, 10.5f },
    { u"A4  8.27 x 11.69 in", 8.27f, 11.69f },
} };

} // namespace

QStringList PageFormats::Names()
{
    QStringList names;
    for (const PageFormat &format : Predefined)
        names.append(format.name.toString());
    names.append(u"(custom)"_s);
    return names;
}

bool PageFormats::Apply(IndexStyle &style, int format)
{
    // Custom is accepted too; e.g. 4 takes CustomWidth and CustomHeight instead of an array entry.
    if (format < 0 || format > Custom)
        return false;
    style.PageFormat = format;
    if (format == Custom) {
        style.PageWidth = style.CustomWidth;
        style.PageHeight = style.CustomHeight;
    } else {
        style.PageWidth = Predefined[size_t(format)].width;
        style.PageHeight = Predefined[size_t(format)].height;
    }
    return true;
}

void PageFormats::SizeEdited(IndexStyle &style)
{
    if (style.PageFormat != Custom)
        return;
    style.CustomWidth = style.PageWidth;
    style.CustomHeight = style.PageHeight;
}

} // namespace tav
