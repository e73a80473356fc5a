#pragma once

#include <QString>

namespace tav {

// A line of the preview: what the generator built, plus the layout values the preview pane
// fills in when it draws the line.
struct PreviewLine
{
    qint32 Record = 0;
    QString Bookmark;
    QString Text; // formatted text, prefixes and suffixes included
    int Level = 0; // 0-3, or one deeper for a cross-reference line (4 below a Sub3 heading)
    bool HasPages = false;
    bool IsXref = false;
    bool IsTopXref = false;
    bool IsOrphanXref = false;
    // Set by the pane: first screen line, number of screen lines, vertical extent.
    int Line = 0;
    int Lines = 0;
    double TopY = 0;
    double BotY = 0;
};

} // namespace tav
