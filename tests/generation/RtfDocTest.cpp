/*
 * Checks RtfDoc, which writes an RTF file from ten numbered paragraph styles and a page setup.
 * OpenRTFFile writes DocumentStart(): the font and colour tables, the stylesheet, the page and
 * section settings, and the header and footer groups. So styles, colours, columns and page setup
 * must be set before opening. WriteParagraph writes one paragraph in a given style, turning tabs
 * and codes such as /b1 into RTF. CloseRTFFile writes the closing brace. If the open fails,
 * nothing is written and the close reports false.
 */
#include "generation/RtfDoc.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

namespace {

class RtfDocTest : public ::testing::Test
{
protected:
    // The file name has a space and an upper-case extension. It lives in a temporary directory
    // that the fixture removes.
    QString Path() const { return m_dir.filePath(QStringLiteral("Proofing Report.RTF")); }

    QByteArray Written() const
    {
        QFile file(Path());
        // An unreadable file gives an empty array, so the failure shows as a mismatch of content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Everything after the document start: what the paragraphs wrote.
    QByteArray Body(const RtfDoc &doc, const QByteArray &written) const
    {
        // The slice lines up only if DocumentStart() still matches what was written at open.
        // PageSetupStylesAndParagraphs checks this before calling Body.
        return written.mid(doc.DocumentStart().toLatin1().size());
    }

    QTemporaryDir m_dir;
};

TEST_F(RtfDocTest, DefaultDocument)
{
    RtfDoc doc;
    ASSERT_TRUE(doc.OpenRTFFile(Path()));
    doc.WriteParagraph(QStringLiteral("Hello /b1world/b0"), 0);
    ASSERT_TRUE(doc.CloseRTFFile());
    // The defaults are ten fonts, ten colours and styles s0 to s9, on 12240 by 15840 twips of
    // paper (8.5 by 11 inches at 1440 twips per inch) with one column. In the paragraph, "/b1"
    // becomes "\b1 " and "/b0" becomes "\b0 ", the space ending each control word, behind the
    // style 0 prefix.
    const QByteArray expected
        = R"({\rtf1\ansi \deff0\uc1)"
          R"({\fonttbl{\f0\fnil Times New Roman;}{\f1\fnil Arial;})"
          R"({\f2\fnil Arial;}{\f3\fnil Times New Roman;})"
          R"({\f4\fnil Times New Roman;}{\f5\fnil Times New Roman;})"
          R"({\f6\fnil Times New Roman;}{\f7\fnil Times New Roman;})"
          R"({\f8\fnil Times New Roman;}{\f9\fnil Times New Roman;}})"
          R"({\colortbl\red0\green0\blue0;\red255\green0\blue0;)"
          R"(\red0\green255\blue0;\red0\green0\blue255;\red255\green0\blue255;)"
          R"(\red0\green255\blue255;\red255\green255\blue0;)"
          R"(\red255\green255\blue255;\red0\green0\blue0;\red0\green0\blue0;})"
          R"({\stylesheet{\s0\f0\ql\fs20 Normal;}{\s1\f1\ql\fs24\qc Header;})"
          R"({\s2\f2\ql\fs24\qc Footer;}{\s3\f3\ql\fs20\fi360 Indent First Line;})"
          R"({\s4\f4\ql\fs20\li360\fi-360 Hanging Indent;})"
          R"({\s5\f5\ql\fs20\li360 Indented;}{\s6\f6\ql\fs20\li720\fi-720 Bulleted;})"
          R"({\s7\f7\ql\fs20\li720\fi-720 Numbered;}{\s8\f8\ql\fs20\qj Justified;})"
          R"({\s9\f9\ql\fs20\qr Right Justified;}})"
          R"(\paperw12240\paperh15840\margt1440\margb1440\margl720\margr720)"
          R"(\sectd\pgnrestart\pgnstarts1\headery720\footery720\cols1\colsx288 )"
          // Header: centred band, page number at the outside edge.
          "{\\headerr\\pard\\plain \\s1\\f1\\ql\\fs24\\qc \\ql\\tqc\\tx5400 "
          "\\tqr\\tx10800 \\tab \\tab {\\field{\\*\\fldinst page }}\\par \r\n}"
          "{\\headerl\\pard\\plain \\s1\\f1\\ql\\fs24\\qc \\ql\\tqc\\tx5400 "
          "{\\field{\\*\\fldinst page }}\\tab \\par \r\n}"
          // Footer: centred band, no page number.
          "{\\footerl\\pard\\plain \\s2\\f2\\ql\\fs24\\qc \\qc \\par \r\n}"
          "{\\footerr\\pard\\plain \\s2\\f2\\ql\\fs24\\qc \\qc \\par \r\n}"
          "\\s0\\f0\\ql\\fs20 Hello \\b1 world\\b0 \\par \r\n\r\n}";
    EXPECT_EQ(Written(), expected);
}

TEST_F(RtfDocTest, PageSetupStylesAndParagraphs)
{
    RtfDoc doc;
    RtfPageSetup &page = doc.PageSetup();
    page.HeaderLeftPageCaption = QStringLiteral("Proofing Report");
    page.HeaderRightPageCaption = QStringLiteral("Proofing Report");
    page.HeaderAlignment = 3;
    page.FooterAlignment = 0;
    page.HeaderPageNoAlignment = 0;
    page.FooterPageNoAlignment = 3;
    page.Landscape = true; // written, but the page size is not swapped
    page.MirrorMargins = true;
    // The document ends up with \cols2, so the 9 leaves no trace.
    doc.SetColumns(9); // ignored
    doc.SetColumns(2);
    // 0.6 inches times 1440 twips gives the \li864 seen in the Normal style.
    doc.SetIndent(0, 0.6f);
    doc.SetFirstLineIndent(0, -0.6f);
    doc.SetFontName(3, QStringLiteral("Courier New"));
    doc.SetBorderType(1, RtfDocStyle::ThinBottom);
    // 255 turns colour 3 into red 255, green 0, blue 0: the low byte is red.
    doc.SetColor(3, 255);
    // A paragraph in style 5 is wrapped in its own group, with a bullet text of ">".
    doc.SetBulleted(5, true);
    doc.SetFontSize(42, 99); // no such style

    ASSERT_TRUE(doc.OpenRTFFile(Path()));
    // The tab becomes "\tab ", and "/f3diet/f0" becomes the group "{\f3 diet}". The raw "\cf3" and
    // "\cf0" pass through as typed, and "/z1" and "/z0" are left as text.
    doc.WriteParagraph(QStringLiteral("12\tcats : /f3diet/f0 \\cf3 ,  \\cf0 /z1hidden/z0"), 0);
    doc.WriteParagraph(QStringLiteral("item"), 5);
    // Style 10 is outside the ten, so this paragraph is written with no style prefix.
    doc.WriteParagraph(QStringLiteral("no style"), 10);
    ASSERT_TRUE(doc.CloseRTFFile());
    const QByteArray written = Written();
    const QByteArray start = doc.DocumentStart().toLatin1();
    ASSERT_TRUE(written.startsWith(start));
    EXPECT_TRUE(start.contains(R"({\f3\fnil Courier New;})"));
    // This shows colour entries 2 to 4 after the change to colour 3.
    EXPECT_TRUE(
        start.contains(R"(\red0\green255\blue0;\red255\green0\blue0;\red255\green0\blue255;)"))
        << start.toStdString();
    EXPECT_TRUE(start.contains(R"({\s0\f0\ql\fs20\li864\fi-865 Normal;})")) << start.toStdString();
    EXPECT_TRUE(start.contains(R"({\s1\f1\ql\fs24\qc\brdrb\brdrs Header;})"))
        << start.toStdString();
    EXPECT_TRUE(start.contains(R"(\paperw12240\paperh15840\margt1440\margb1440\margl720\margr720)"
                               R"(\margmirror\facingp\sectd\pgnrestart\pgnstarts1\headery720)"
                               R"(\footery720\cols2\colsx288\landscape {\headerl)"))
        << start.toStdString();
    EXPECT_TRUE(start.contains("\\qc Proofing Report\\par \r\n}{\\headerr")) << start.toStdString();
    // Footer at the outside edge with a centred number: the right-hand page comes first.
    EXPECT_TRUE(start.contains("{\\footerr\\pard\\plain \\s2\\f2\\ql\\fs24\\qc \\ql\\tqc\\tx5400 "
                               "\\tqr\\tx10800 \\tab {\\field{\\*\\fldinst page }}\\tab \\par \r\n}"
                               "{\\footerl"))
        << start.toStdString();
    EXPECT_EQ(Body(doc, written),
        "\\s0\\f0\\ql\\fs20\\li864\\fi-865 12\\tab cats : {\\f3 diet} \\cf3 ,  \\cf0 /z1hidden/z0"
        "\\par \r\n\r\n"
        "{\\s5\\f5\\ql\\fs20\\li360 {\\*\\pn\\pnlvlblt{\\pntxtb >}}item\\par \r\n}\r\n"
        "no style\\par \r\n\r\n}");
}

TEST_F(RtfDocTest, StyleIndexesOutsideTheTenAreIgnored)
{
    RtfDoc doc;
    RtfDocStyle style;
    style.Name = QStringLiteral("Mine");
    style.FontName = QStringLiteral("Arial");
    style.FontSize = 11;
    style.BorderType = RtfDocStyle::ThickTop;
    doc.SetStyle(4, style);
    // Index 10 is one past the last style, and -1 is below the first colour, so both calls are
    // dropped.
    doc.SetStyle(10, style);
    doc.SetColor(-1, 5);
    const RtfDocStyle set = doc.Style(4);
    EXPECT_EQ(set.Name, QStringLiteral("Mine"));
    EXPECT_EQ(set.BorderType, RtfDocStyle::NoBorder); // set through its own property only
    EXPECT_EQ(doc.Style(10), RtfDocStyle());
    EXPECT_EQ(doc.Color(-1), 0);
    // Colour 1 is red in the colour table, and it reads back as 0x0000FF, with red in the low
    // byte.
    EXPECT_EQ(doc.Color(1), 0x0000FF);
}

TEST_F(RtfDocTest, UnopenableFileWritesNothing)
{
    RtfDoc doc;
    // The directory "missing" doesn't exist, so the open fails. The later WriteParagraph has no
    // file to write to.
    EXPECT_FALSE(doc.OpenRTFFile(m_dir.filePath(QStringLiteral("missing/report.rtf"))));
    doc.WriteParagraph(QStringLiteral("x"), 0);
    EXPECT_FALSE(doc.CloseRTFFile());
}

} // namespace
