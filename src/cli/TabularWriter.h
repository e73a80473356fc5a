#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace tav {

// Writes a table as lines of tab-separated fields. A tab, line break or backslash inside
// a field is written as "\t", "\n", "\r" or "\\", so every record stays one line and the
// table can be read back without loss.
class TabularWriter
{
public:
    explicit TabularWriter(QTextStream &out);

    void WriteRow(const QStringList &fields);

    static QString EscapeField(const QString &field);

private:
    QTextStream &m_out;
};

} // namespace tav
