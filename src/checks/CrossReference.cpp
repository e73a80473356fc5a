/*
 * Reads a Page as a "see" or "see also" cross-reference, gives back its lead in lower case, and
 * turns text into the form that cross-reference checks use to match targets with headings.
 */
#include "checks/CrossReference.h"

#include "text/SortCodes.h"

namespace tav {

CrossReference CrossReference::Parse(const QString &page)
{
    static const QString seeAlso = QStringLiteral("see also ");
    static const QString see = QStringLiteral("see ");
    CrossReference result;
    // "see also " is tried first because any page starting with it also starts with "see "; in the
    // other order "see also X" would be read as See with target "also X".
    if (page.startsWith(seeAlso, Qt::CaseInsensitive)) {
        result.kind = Kind::SeeAlso;
        result.target = page.mid(seeAlso.size());
    } else if (page.startsWith(see, Qt::CaseInsensitive)) {
        result.kind = Kind::See;
        result.target = page.mid(see.size());
    }
    return result;
}

QString CrossReference::Lead() const
{
    switch (kind) {
    case Kind::See:
        return QStringLiteral("see ");
    case Kind::SeeAlso:
        return QStringLiteral("see also ");
    case Kind::None:
        break;
    }
    return {};
}

QString CrossReference::ComparisonForm(const QString &text)
{
    CodeStatus status = CodeStatusOk;
    // Sort codes come off before the other codes; lower-casing and simplified() then make "  Cats
    // Dogs " equal "cats dogs".
    return SortCodes::RemoveAllCodes(SortCodes::RemoveSortCodes(text, status))
        .toLower()
        .simplified();
}

} // namespace tav
