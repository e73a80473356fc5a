#pragma once

#include <QString>

namespace tav {

// One line of the finished index, already in output codes.
struct FinalLine
{
    qint32 Record = 0; // the record of the heading the line belongs to
    QString Bookmark;
    QString Text;
    int Level = 0; // heading level 0-3; a cross-reference line of its own sits one deeper
    int Lowest = 0; // deepest level of the line's main-heading group
    bool HasLocators = false;
    bool IsXref = false; // own cross-reference line, or a heading with a merged orphan
    bool IsTopXref = false; // own cross-reference line placed right below its heading
    bool IsOrphanXref = false;
    QString SepLetter; // the letter group, or empty when the heading starts none
};

} // namespace tav
