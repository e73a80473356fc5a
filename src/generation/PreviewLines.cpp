#include "generation/PreviewLines.h"

#include "generation/AffixChooser.h"
#include "generation/FinalLine.h"

namespace tav {

void PreviewLines::Fill(const std::vector<FinalLine> &lines, const AffixChooser &affixes)
{
    m_lines.clear();
    m_lines.reserve(lines.size());
    // Every preview line is drawn as a paragraph of its own, so new-line markers vanish.
    const QString noBreak;
    bool newLineWritten = false;
    const auto convert = [&](const QString &affix) {
        return AffixChooser::ConvertNewLines(affix, noBreak, newLineWritten);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const FinalLine &line = lines[i];
        PreviewLine preview;
        preview.Record = line.Record;
        preview.Bookmark = line.Bookmark;
        preview.Level = line.Level;
        preview.HasPages = line.HasLocators;
        preview.IsXref = line.IsXref;
        preview.IsTopXref = line.IsTopXref;
        preview.IsOrphanXref = line.IsOrphanXref;
        // The first line of the window gets no prefix, as the first line of an index.
        if (i > 0) {
            m_lines.back().Text += convert(affixes.SuffixBeforeNext(lines[i - 1], line));
            preview.Text = convert(affixes.Prefix(line, lines[i - 1], newLineWritten));
        }
        preview.Text += line.Text + convert(affixes.SuffixAfterLine(line));
        m_lines.push_back(std::move(preview));
    }
}

void PreviewLines::OffsetPreviewArray()
{
    if (!m_lines.empty())
        m_lines.erase(m_lines.begin());
}

const PreviewLine &PreviewLines::At(int index) const
{
    static const PreviewLine Empty;
    if (index < 1 || index > Ubound())
        return Empty;
    return m_lines[size_t(index - 1)];
}

} // namespace tav
