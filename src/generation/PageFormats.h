#pragma once

#include <QStringList>

namespace tav {

struct IndexStyle;

// The predefined page formats of Page Setup ("page format"): Letter, Legal, Executive, A4
// and "(custom)", which uses the custom width and height.
class PageFormats
{
public:
    static constexpr int Custom = 4;
    static QStringList Names();
    // Sets page width and height from the format; false, changing nothing, for an unknown
    // number.
    static bool Apply(IndexStyle &style, int format);
    // After the page width or height was edited: while "(custom)" is chosen they are the
    // custom size too, which choosing "(custom)" again brings back.
    static void SizeEdited(IndexStyle &style);
};

} // namespace tav
