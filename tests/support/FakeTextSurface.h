#pragma once

#include "text/TextSurface.h"

#include <QList>
#include <QString>

namespace tav::test {

// A fixed-width surface: every character is FontSize / BaseFontSize units wide (1 unit at the
// base size) and a line is 1 unit high. Records every printed run with its position,
// attributes and colour.
class FakeTextSurface : public TextSurface
{
public:
    struct PrintedRun
    {
        QString text;
        double x = 0;
        double y = 0;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        quint32 color = 0;
    };

    QString FontName() const override { return m_fontName; }
    void SetFontName(const QString &name) override { m_fontName = name; }
    double FontSize() const override { return m_fontSize; }
    void SetFontSize(double points) override { m_fontSize = points; }
    bool FontBold() const override { return m_bold; }
    void SetFontBold(bool on) override { m_bold = on; }
    bool FontItalic() const override { return m_italic; }
    void SetFontItalic(bool on) override { m_italic = on; }
    bool FontUnderline() const override { return m_underline; }
    void SetFontUnderline(bool on) override { m_underline = on; }
    quint32 ForeColor() const override { return m_foreColor; }
    void SetForeColor(quint32 color) override { m_foreColor = color; }
    double CurrentX() const override { return m_x; }
    void SetCurrentX(double x) override { m_x = x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentY(double y) override { m_y = y; }

    double TextWidth(const QString &text) const override;
    double TextHeight() const override { return 1; }
    void Print(const QString &text) override;

    // The printed runs' texts joined, with "|" between runs.
    QString PrintedText() const;

    double baseFontSize = 8;
    QList<PrintedRun> runs;

private:
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    quint32 m_foreColor = 0;
    double m_x = 0;
    double m_y = 0;
};

} // namespace tav::test
