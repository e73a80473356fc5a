#pragma once

#include <QList>
#include <QString>

namespace tav {

// The languages an index can be sorted in: locale names such as "sv", "de" or "pt_BR"; the
// empty name keeps the language-free rules.
class SortLanguage
{
public:
    struct Entry
    {
        QString name;
        QString displayName; // in English
    };

    // The name in its canonical form ("sv-SE" becomes "sv_SE"), or empty when no locale of
    // that name is available.
    static QString Canonical(const QString &name);
    static bool IsKnown(const QString &name)
    {
        return name.isEmpty() || !Canonical(name).isEmpty();
    }
    static QList<Entry> Available();
};

} // namespace tav
