#pragma once

#include <QString>

namespace tav {

// Record text in HTML output: escaped so that a heading such as "Vitamin <A> & B" cannot
// break the markup, and turned into anchor names that a link to the same text matches.
class HtmlText
{
public:
    // "&", "<", ">" and the double quote as character references.
    static QString Escape(const QString &text);
    // The name of the anchor of a heading, or the target of a link to it: the text without
    // codes, escaped for use inside a quoted attribute.
    static QString AnchorName(const QString &text);
    // The anchor placed in front of a heading that some reference points to.
    static QString Anchor(const QString &heading);
    // A link to the anchor of target, showing linkText (already in output codes).
    static QString Link(const QString &target, const QString &linkText);
};

} // namespace tav
