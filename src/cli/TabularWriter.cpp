/*
 * Writes rows as tab-separated lines, escaping each field so a tab or line break inside a field
 * cannot split a row.
 */
#include "cli/TabularWriter.h"

#include <QTextStream>

namespace tav {

TabularWriter::TabularWriter(QTextStream &out)
    : m_out(out)
{
}

void TabularWriter::WriteRow(const QStringList &fields)
{
    // Tabs go only between fields, so an empty list writes just a line break.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_out << u'\t';
        m_out << EscapeField(fields[i]);
    }
    m_out << u'\n';
}

QString TabularWriter::EscapeField(const QString &field)
{
    QString escaped;
    escaped.reserve(field.size());
    // The backslash is doubled first of all, so a field holding "C:\t" comes out as "C:\\t" and
    // cannot be read back as a tab.
    for (const QChar c : field) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace tav
