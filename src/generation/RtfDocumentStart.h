#pragma once

#include <QString>

namespace tav {

class FormattingConverter;
class RtfLevelCodes;
struct IndexStyle;

// The start of a generated RTF document: header, font table, style sheet, section settings
// and, for preset 0, the page header and footer groups. Text presets start with their
// "DocStart" code instead and do not use this.
class RtfDocumentStart
{
public:
    // paragraphStart "\pard\plain ", paragraphEnd "\par " + the line end of the run.
    static QString Build(const IndexStyle &style, int mode, const RtfLevelCodes &codes,
        const FormattingConverter &converter, const QString &paragraphStart,
        const QString &paragraphEnd);
};

} // namespace tav
