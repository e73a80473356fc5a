/*
 * Sorts each UTF-16 unit of characters into the ASCII bit table or the list of the rest.
 */
#include "text/CharacterSet.h"

namespace tav {

CharacterSet::CharacterSet(const QString &characters)
{
    for (const QChar c : characters) {
        if (c.unicode() < 128)
            m_ascii.set(c.unicode());
        else
            m_others.append(c);
    }
}

} // namespace tav
