#pragma once

#include "exchange/DelimitedFormat.h"
#include "storage/Interaction.h"

#include <QString>

namespace tav {

// How entries are exported: the target's format, and the quotes and delimiter of its lines.
struct ExportOptions
{
    enum class Format { Text, Cindex, Macrex };

    Format format = Format::Text;
    DelimitedFormat layout;

    // What choosing a format in the dialog sets: quotes and "," for text, a tab without
    // quotes for CINDEX, "," without quotes for MACREX.
    static ExportOptions ForFormat(Format format);
    // From the four stored settings: CINDEX wins over MACREX; neither is delimited text.
    static ExportOptions FromSettings(
        bool quotes, const QString &delimiter, bool cindex, bool macrex);

    // The "Export As" dialog of the format.
    FileDialog Dialog(const QString &folder) const;
};

} // namespace tav
