#pragma once

#include <QString>

namespace tav {

// The text the preview draws for a line of an HTML index: every link, from "<a href=" through
// the next ">" to the following "</a>", shows as its link text, underlined in the link colour.
class PreviewLinkText
{
public:
    // Commas and full stops move inside closing quotes first when moveCommasInsideQuotes is
    // on, as in the generated file.
    static QString Drawn(const QString &text, bool moveCommasInsideQuotes);
};

} // namespace tav
