/*
 * Measures text as fixed-width and records each printed run, advancing the pen after every print.
 */
#include "support/FakeTextSurface.h"

#include <QStringList>

namespace tav::test {

double FakeTextSurface::TextWidth(const QString &text) const
{
    // At base size 8 and font size 12, "abcd" is 4 × 12 / 8 = 6 units wide.
    return double(text.size()) * m_fontSize / baseFontSize;
}

void FakeTextSurface::Print(const QString &text)
{
    runs.append(
        { text, m_x, m_y, m_fontName, m_fontSize, m_bold, m_italic, m_underline, m_foreColor });
    // Advancing x by the width lays successive prints side by side.
    m_x += TextWidth(text);
}

QString FakeTextSurface::PrintedText() const
{
    QStringList texts;
    for (const PrintedRun &run : runs)
        texts.append(run.text);
    return texts.join(u'|');
}

} // namespace tav::test
