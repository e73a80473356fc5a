/*
 * Writes the entries of the font table and style sheet. Each name has its semicolons removed and
 * is then escaped as literal RTF text.
 */
#include "generation/RtfTables.h"

#include "generation/RtfFormatting.h"

namespace tav {

QString RtfTables::FontEntry(int number, QStringView family, const QString &name)
{
    return QStringLiteral("{\\f") + QString::number(number) + u'\\' + family.toString() + u' '
        + EscapeName(name) + QStringLiteral(";}");
}

QString RtfTables::StyleEntry(const QString &codes, const QString &name)
{
    return u'{' + codes + EscapeName(name) + QStringLiteral(";}");
}

QString RtfTables::EscapeName(const QString &name)
{
    QString withoutSemicolons = name;
    // For example, "A;B" is written as "AB".
    withoutSemicolons.remove(u';');
    return RtfFormatting::Escape(withoutSemicolons);
}

} // namespace tav
