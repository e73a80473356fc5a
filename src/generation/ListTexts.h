#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Look-up in the texts of a choice list, where a typed name matches whatever its case.
class ListTexts
{
public:
    // Position of text in texts ignoring case, the first when several match; -1 when none.
    static int IndexOf(const QStringList &texts, const QString &text);
};

} // namespace tav
