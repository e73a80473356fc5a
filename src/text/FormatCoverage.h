#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Whether a stretch of stored text is shown in given formats: finding text by its
// formatting («Smith» only where it is italic).
class FormatCoverage
{
public:
    // The format letters that can be asked for, as the codes write them, and their names.
    static const QString &Letters();
    static const QStringList &Names();

    // True when every character of text from start to end (positions from 1, as a match
    // reports them) that is not part of a code is shown with each of letters on; false
    // when the stretch holds no such character.
    static bool Covers(const QString &text, int start, int end, const QString &letters);
};

} // namespace tav
