#pragma once

#include <QString>

namespace tav {

// One of the ten paragraph styles of an RtfDoc. Lengths in inches, the size in points.
struct RtfDocStyle
{
    enum Border : int {
        NoBorder = 0,
        ThinTop = 1,
        ThickTop = 2,
        ThinBottom = 3,
        ThickBottom = 4,
    };
    enum Justify : int {
        JustifyLeft = 0,
        JustifyRight = 1,
        JustifyCenter = 2,
        JustifyFull = 3,
    };

    QString Name;
    QString FontName;
    float FontSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool AllCaps = false;
    bool InitialCaps = false;
    bool Bulleted = false;
    bool Numbered = false;
    float SpaceBefore = 0;
    float SpaceAfter = 0;
    float Indent = 0;
    float FirstLineIndent = 0;
    float RightIndent = 0;
    int BorderType = NoBorder; // Border
    int Justification = JustifyLeft; // Justify

    bool operator==(const RtfDocStyle &) const = default;
};

} // namespace tav
