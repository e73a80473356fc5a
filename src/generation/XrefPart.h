#pragma once

#include <QString>

namespace tav {

// Where a cross-reference goes relative to its heading.
enum XrefPlacement : int {
    XrefFirst = 0, // before the locators, on the heading's line
    XrefLast = 1, // after the locators
    XrefTop = 2, // own line as the first subheading
    XrefBottom = 3, // own line as the last subheading
};

// Emphasis of the see word.
enum XrefEmphasis : int {
    XrefItalics = 0,
    XrefUnderline = 1,
    XrefBold = 2,
    XrefNone = 3,
};

// The wording and placement of one kind of cross-reference (See or See also).
struct XrefPart
{
    int Placement = XrefLast; // XrefPlacement
    // The wording preset last chosen (0 to 5); kept for the style dialog only.
    int Style = 0;
    int Format = XrefItalics; // XrefEmphasis
    QString Prefix; // before the see word, e.g. ". "
    QString Suffix; // after the references, e.g. ")"
    QString Text; // the see word itself, e.g. "see "

    bool operator==(const XrefPart &) const = default;
};

} // namespace tav
