#include "exchange/DelimitedFormat.h"

namespace tav {

namespace {

const QString TabChoice = QStringLiteral("Tab");

} // namespace

QString DelimitedFormat::DelimiterFromChoice(const QString &choice)
{
    return choice == TabChoice ? QStringLiteral("\t") : choice;
}

QString DelimitedFormat::DelimiterChoice(const QString &delimiter)
{
    return delimiter == u"\t" ? TabChoice : delimiter;
}

QString DelimitedFormat::Separator() const
{
    return quotes ? u'"' + delimiter + u'"' : delimiter;
}

QStringList DelimitedFormat::Split(QStringView line) const
{
    QStringView content = line;
    if (quotes)
        content = content.size() >= 2 ? content.mid(1, content.size() - 2) : QStringView();
    const QString separator = Separator();
    if (separator.isEmpty())
        return { content.toString() };
    QStringList fields;
    for (const QStringView field : content.split(separator))
        fields.append(field.toString());
    return fields;
}

QString DelimitedFormat::Join(const QStringList &fields) const
{
    const QString quote = quotes ? QStringLiteral("\"") : QString();
    return quote + fields.join(Separator()) + quote;
}

} // namespace tav
