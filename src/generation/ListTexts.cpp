/*
 * Scans the list in order with a case-insensitive compare and returns the first hit's index, or
 * -1.
 */
#include "generation/ListTexts.h"

namespace tav {

int ListTexts::IndexOf(const QStringList &texts, const QString &text)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace tav
