#pragma once

#include <QString>

namespace tav {

// The sample index a new user can open from the start page: the printed index of a public
// domain book on indexing, one record per reference. It is made from its tab-separated text
// the first time it is asked for, and opened as it is after that.
class SampleIndex
{
public:
    static QString FileName() { return QStringLiteral("Sample Index.tvx"); }
    // Makes the index at path from lines of "Main, Sub1, Sub2, Sub3, Page" separated by tabs,
    // after a header line; underscores around a word mark italics. False when the file could
    // not be made; an existing file is left alone.
    static bool Create(const QString &path, const QString &tabSeparatedText);
};

} // namespace tav
