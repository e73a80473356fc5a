#pragma once

#include <QString>

namespace tav::test {

// Characters of two UTF-16 units each, alone and joined into one emoji, and text written
// from right to left.
inline const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
inline const QString EmojiFamily
    = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
inline const QString TrebleClef = QString::fromUtf8("\xF0\x9D\x84\x9E");
inline const QString HebrewAndArabic = QString::fromUtf8(
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");

} // namespace tav::test
