/*
 * Builds export settings either from a format chosen in the dialog or from stored settings, and
 * describes the save dialog that matches the format.
 */
#include "exchange/ExportOptions.h"

namespace tav {

ExportOptions ExportOptions::ForFormat(Format format)
{
    ExportOptions options;
    options.format = format;
    // Only delimited text is quoted by default. CINDEX takes a tab and the others a comma.
    options.layout.quotes = format == Format::Text;
    options.layout.delimiter
        = format == Format::Cindex ? QStringLiteral("\t") : QStringLiteral(",");
    return options;
}

ExportOptions ExportOptions::FromSettings(
    bool quotes, const QString &delimiter, bool cindex, bool macrex)
{
    ExportOptions options;
    // CINDEX is tested first, so it wins when both flags are set.
    options.format = cindex ? Format::Cindex : macrex ? Format::Macrex : Format::Text;
    // The stored delimiter and quotes are taken as given, whatever the format.
    options.layout = { delimiter, quotes };
    return options;
}

FileDialog ExportOptions::Dialog(const QString &folder) const
{
    FileDialog dialog;
    dialog.kind = FileDialog::Kind::Save;
    dialog.title = QStringLiteral("Export As");
    dialog.folder = folder;
    dialog.mustExist = false;
    // Each filter is a "description|patterns" pair. Text offers three of them and defaults to
    // ".txt".
    switch (format) {
    case Format::Cindex:
        dialog.filter = QStringLiteral("Cindex Backup File (*.dat)|*.dat");
        dialog.defaultExtension = QStringLiteral("dat");
        break;
    case Format::Macrex:
        dialog.filter = QStringLiteral("Macrex Backup File (*.mbk)|*.mbk");
        dialog.defaultExtension = QStringLiteral("mbk");
        break;
    case Format::Text:
        dialog.filter = QStringLiteral("Text Delimited (*.txt)|*.txt|Comma-Separated Values "
                                       "(*.csv)|*.csv|Tab-Separated Values (*.tsv)|*.tsv");
        dialog.defaultExtension = QStringLiteral("txt");
        break;
    }
    return dialog;
}

} // namespace tav
