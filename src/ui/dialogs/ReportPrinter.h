#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace tav {

// Prints a plain list report on any paged device (a printer, its preview or a PDF file):
// every page starts with the date, the title and the page number over a rule, and each item
// is a paragraph that wraps with its later lines indented.
class ReportPrinter
{
public:
    // Lengths in twips, a twentieth of a point.
    static constexpr int Margin = 720;
    static constexpr int BottomMargin = 1008;
    static constexpr int ContinuationIndent = 360;
    static constexpr int LevelIndent = 360;

    ReportPrinter(QPagedPaintDevice &device, QString title);

    // Prints the items, each as a paragraph; bold items (by position) in the bold face.
    // Returns the number of pages printed.
    int Print(const QStringList &items, const QList<bool> &bold = {});
    // Prints the items as paragraphs indented by their levels (a quarter inch each), as the
    // lines of an index are.
    int PrintIndented(const QStringList &items, const QList<int> &levels);

private:
    struct Paragraph
    {
        QString text;
        bool bold = false;
        int indent = 0; // twips
    };
    int PrintParagraphs(const std::vector<Paragraph> &paragraphs);
    void StartPage(QPainter &painter);
    double Twips(int twips) const;

    QPagedPaintDevice &m_device;
    QString m_title;
    int m_pageNumber = 0;
    double m_y = 0;
};

} // namespace tav
