#pragma once

#include "storage/ListTable.h"

#include <QString>

namespace tav {

// The acronym table of an index: each Acronym (at most four characters) is a button of the
// data-entry toolbar that types its Expansion. Acronyms that differ only in letter case
// count as the same acronym.
class AcronymData : public ListTable
{
public:
    static const QString TableName; // "Acronyms_60"
    static constexpr int MaxAcronymLength = 4;

    AcronymData();

    QString Acronym() const { return Key(); }
    // Stored in lower case.
    void SetAcronym(const QString &acronym) { SetKey(acronym); }
    QString Expansion() const { return Value(); }
    void SetExpansion(const QString &expansion) { SetValue(expansion); }

    bool ACRFindBySortKey(const QString &comparison, const QString &value)
    {
        return FindByKey(comparison, value);
    }
    void CompressAcronyms() { DeleteIncomplete(); }

    // The expansion of the first row, in cursor order, whose acronym is exactly this one
    // (letter case counts); empty when there is none.
    QString LookupExpansion(const QString &acronym) const;
};

} // namespace tav
