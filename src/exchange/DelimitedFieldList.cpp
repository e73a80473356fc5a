#include "exchange/DelimitedFieldList.h"

namespace tav {

QStringList DelimitedFieldList::Names(
    QStringView firstLine, const DelimitedFormat &format, bool namesFromLine)
{
    // The line is split with its enclosing quotes still on; the first and the last field
    // counted then lose them.
    const QString separator = format.Separator();
    QStringList texts;
    qsizetype from = 0;
    while (texts.size() < MaxFields) {
        const qsizetype at = separator.isEmpty() ? -1 : firstLine.indexOf(separator, from);
        texts.append(firstLine.mid(from, at < 0 ? -1 : at - from).toString());
        if (at < 0)
            break;
        from = at + separator.size();
    }
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    if (texts.isEmpty())
        return {};
    if (format.quotes) {
        texts.first().remove(0, 1);
        texts.last().chop(1);
    }
    if (namesFromLine)
        return texts;
    QStringList names;
    for (qsizetype i = 1; i <= texts.size(); ++i)
        names.append(QStringLiteral("Field %1").arg(i));
    return names;
}

} // namespace tav
