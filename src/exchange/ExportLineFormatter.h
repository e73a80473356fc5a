#pragma once

#include "exchange/ExportOptions.h"
#include "generation/IndexStyle.h"
#include "text/Locators.h"
#include "text/SortSettings.h"

#include <QList>
#include <QString>

#include <array>

namespace tav {

// Turns one record into the line an export writes for it (without the line end): headings
// read through the translation table, formatting written in the target's marks, locators
// formed again and put through the style's locator substitutions (CINDEX and MACREX), the
// fields joined by the delimiter: as comma-separated values for delimited text, as they are
// for the backup formats.
class ExportLineFormatter
{
public:
    // Main, Sub1, Sub2, Sub3 and Page, as stored.
    using Fields = std::array<QString, 5>;

    ExportLineFormatter(
        const ExportOptions &options, const IndexStyle &style, QList<Translation> translations);

    // Delimited text starts with a line of the field names.
    QString HeaderLine() const;
    QString Line(const Fields &fields);

private:
    // A CINDEX or MACREX line: the fields joined by the delimiter, each in quotes if chosen.
    QString BackupLine(const QStringList &fields) const;
    QString Translated(QString heading) const;
    QString FormedPage(const QString &page);

    ExportOptions m_options;
    QList<Translation> m_translations;
    bool m_protectForRtf;
    std::array<QString, IndexStyle::TranslationCount> m_substituteFrom;
    std::array<QString, IndexStyle::TranslationCount> m_substituteTo;
    Locators m_locators;
};

} // namespace tav
