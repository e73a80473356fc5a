#include "exchange/ExportLineFormatter.h"

#include "exchange/CindexCodes.h"
#include "exchange/MacrexCodes.h"
#include "generation/FormattingConverter.h"
#include "text/Sorting.h"

#include <utility>

namespace tav {

namespace {

constexpr int PageField = 4;

// Runs of commas become one: empty fields leave no trace on a MACREX line.
QString CollapseCommas(const QString &line)
{
    QString result;
    result.reserve(line.size());
    for (const QChar c : line) {
        if (c == u',' && result.endsWith(u','))
            continue;
        result += c;
    }
    return result;
}

} // namespace

ExportLineFormatter::ExportLineFormatter(
    const ExportOptions &options, const IndexStyle &style, QList<Translation> translations)
    : m_options(options)
    , m_translations(std::move(translations))
    , m_protectForRtf(style.TranslateForRTF)
    , m_substituteFrom(style.TranslateFrom)
    , m_substituteTo(style.TranslateTo)
{
    m_locators.ConfigureForEntry(style.VolumeSeparator, style.ChapterSeparator,
        style.VolumeSeparatorOut, style.ChapterSeparatorOut);
    m_locators.SetDash(QStringLiteral("-"));
}

QString ExportLineFormatter::HeaderLine() const
{
    return m_options.layout.Line({ QStringLiteral("Main"), QStringLiteral("Sub1"),
        QStringLiteral("Sub2"), QStringLiteral("Sub3"), QStringLiteral("Page") });
}

QString ExportLineFormatter::BackupLine(const QStringList &fields) const
{
    // The backup formats have no escapes of their own: their fields are joined as they are.
    const QString quote = m_options.layout.quotes ? QStringLiteral("\"") : QString();
    return quote + fields.join(quote + m_options.layout.delimiter + quote) + quote;
}

QString ExportLineFormatter::Translated(QString heading) const
{
    for (const Translation &entry : m_translations) {
        if (!entry.text.isEmpty())
            heading.replace(entry.text,
                m_protectForRtf ? FormattingConverter::ProtectForRtf(entry.translation)
                                : entry.translation);
    }
    return heading;
}

QString ExportLineFormatter::FormedPage(const QString &page)
{
    m_locators.SeparateLocator(page);
    QString formed = m_locators.FormLocator();
    for (std::size_t i = 0; i < m_substituteFrom.size(); ++i) {
        if (!m_substituteFrom[i].isEmpty())
            formed.replace(m_substituteFrom[i], m_substituteTo[i]);
    }
    return formed;
}

QString ExportLineFormatter::Line(const Fields &record)
{
    QStringList fields;
    for (int level = 0; level < PageField; ++level)
        fields.append(Translated(record[std::size_t(level)]));
    fields.append(record[PageField]);
    if (m_options.format == ExportOptions::Format::Text)
        return m_options.layout.Line(fields);

    const bool cindex = m_options.format == ExportOptions::Format::Cindex;
    for (QString &field : fields)
        field = cindex ? CindexCodes::FromFormattedText(field)
                       : MacrexCodes::FromFormattedText(field);
    fields[PageField] = FormedPage(fields[PageField]);
    if (cindex)
        return BackupLine(fields);

    // A cross-reference is run on after the last heading (". see also ..."), the form in
    // which MACREX files carry it and in which the import reads it back; as a field of its
    // own it would come back as a subheading.
    if (Sorting::IsCrossReference(record[PageField])) {
        for (int level = PageField - 1; level >= 0; --level) {
            if (!fields[level].isEmpty()) {
                fields[level] += QStringLiteral(". ") + fields[PageField];
                fields[PageField].clear();
                break;
            }
        }
    }
    return CollapseCommas(BackupLine(fields));
}

} // namespace tav
