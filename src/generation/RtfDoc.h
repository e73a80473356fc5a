#pragma once

#include "generation/GenerationOutput.h"
#include "generation/RtfDocStyle.h"
#include "generation/RtfPageSetup.h"

#include <QString>

#include <array>

namespace tav {

// A small RTF document writer for reports: ten paragraph styles, ten colours and a page
// header and footer. Style i uses font i, so the font codes "/f1" to "/f9" of formatted text
// switch to the fonts of styles 1 to 9. Between OpenRTFFile and CloseRTFFile it owns the
// file; nothing replaces an existing file before CloseRTFFile.
class RtfDoc
{
public:
    static constexpr int StyleCount = 10;
    static constexpr int ColorCount = 10;
    static constexpr int HeaderStyle = 1;
    static constexpr int FooterStyle = 2;

    RtfDoc();

    RtfPageSetup &PageSetup() { return m_page; }
    const RtfPageSetup &PageSetup() const { return m_page; }
    int Columns() const { return m_columns; }
    // 1 to 8; other values are ignored.
    void SetColumns(int columns);

    // Style and colour indexes outside 0 to 9 are ignored when set; such a style reads as
    // empty and such a colour as 0.
    RtfDocStyle Style(int index) const;
    // Sets every attribute of one style; its border is reset to none (see SetBorderType).
    void SetStyle(int index, RtfDocStyle style);
    void SetFontName(int index, const QString &fontName)
    {
        SetAttribute(index, &RtfDocStyle::FontName, fontName);
    }
    void SetFontSize(int index, float points)
    {
        SetAttribute(index, &RtfDocStyle::FontSize, points);
    }
    void SetIndent(int index, float inches) { SetAttribute(index, &RtfDocStyle::Indent, inches); }
    void SetFirstLineIndent(int index, float inches)
    {
        SetAttribute(index, &RtfDocStyle::FirstLineIndent, inches);
    }
    void SetRightIndent(int index, float inches)
    {
        SetAttribute(index, &RtfDocStyle::RightIndent, inches);
    }
    // The report code calls the justification setter by this name.
    void SetJustifcation(int index, int justification)
    {
        SetAttribute(index, &RtfDocStyle::Justification, justification);
    }
    void SetBorderType(int index, int borderType)
    {
        SetAttribute(index, &RtfDocStyle::BorderType, borderType);
    }
    void SetBulleted(int index, bool bulleted)
    {
        SetAttribute(index, &RtfDocStyle::Bulleted, bulleted);
    }
    // Red in the low byte, green in the middle byte, blue in the high byte.
    int Color(int index) const;
    void SetColor(int index, int color);

    // Starts the document in a temporary file beside path; false when that cannot be made,
    // with nothing written.
    bool OpenRTFFile(const QString &path);
    void WriteParagraph(const QString &text, int style);
    QString ConvertFormatting(const QString &text) const;
    // Ends the document and puts it in place; false (an older file untouched) on failure.
    bool CloseRTFFile();

    // What OpenRTFFile writes first: header, tables, section, page header and footer.
    QString DocumentStart() const;

private:
    template <class Value> void SetAttribute(int index, Value RtfDocStyle::*attribute, Value value)
    {
        if (index >= 0 && index < StyleCount)
            m_styles[std::size_t(index)].*attribute = std::move(value);
    }
    QString StyleCodes(int index) const;

    RtfPageSetup m_page;
    int m_columns = 1;
    std::array<RtfDocStyle, StyleCount> m_styles;
    std::array<int, ColorCount> m_colors {};
    GenerationOutput m_output;
    bool m_open = false;
};

} // namespace tav
