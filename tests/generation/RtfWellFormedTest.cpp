/*
 * Checks that RTF output stays well-formed whatever text a user puts in captions, style and font
 * names, and paragraphs. RtfProblem is a small RTF lexer that reports the first fault it finds.
 * HostileTexts collects fixed tricky strings plus 300 seeded random ones, made from RTF
 * metacharacters, formatting markers and non-Latin text. These run through two paths: index
 * generation (document start, FormattingConverter and EncodeRtf) and the report writer RtfDoc. A
 * last test confirms that the checker does catch the faults it reports.
 */
#include "generation/FormattingConverter.h"
#include "generation/GenerationOutput.h"
#include "generation/IndexStyle.h"
#include "generation/RtfDoc.h"
#include "generation/RtfDocumentStart.h"
#include "generation/RtfLevelCodes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace tav;

namespace {

// These character tests are ASCII-only, so their result does not depend on locale.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHex(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads RTF as a reader would and returns what is wrong with it, or an empty text: one
// outer group that closes at the last byte, every control well-formed, 7-bit bytes only and
// no raw control characters but line ends, no binary data.
std::string RtfProblem(const QByteArray &rtf)
{
    if (!rtf.startsWith("{\\rtf1"))
        return "no RTF header";
    int depth = 0;
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        const auto at
            = [&](const char *what) { return std::string(what) + " at " + std::to_string(i); };
        // Testing bit 0x80 catches high bytes whether char is signed or not. CR and LF are allowed
        // because paragraphs end in CRLF.
        if ((c & 0x80) || (c < 0x20 && c != '\r' && c != '\n'))
            return at("raw byte");
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // A brace that brings the depth back to zero before the last byte means text follows
            // the outer group. A stray '}' drives the depth negative, and the final check reports
            // that.
            if (--depth == 0 && i != n - 1)
                return at("document closed early");
        } else if (c == '\\') {
            if (i + 1 == n)
                return at("trailing backslash");
            const char next = rtf[i + 1];
            if (next == '\'') {
                // A hex escape needs two hex digits after the quote. Skipping three characters
                // lands on the last digit, and the loop's increment then moves past it.
                if (i + 3 >= n || !IsHex(rtf[i + 2]) || !IsHex(rtf[i + 3]))
                    return at("bad hex escape");
                i += 3;
            } else if (IsLetter(next)) {
                qsizetype end = i + 1;
                while (end < n && IsLetter(rtf[end]))
                    ++end;
                const QByteArray word = rtf.mid(i + 1, end - i - 1);
                if (word == "bin")
                    return at("binary data");
                if (end < n && rtf[end] == '-')
                    ++end;
                while (end < n && IsDigit(rtf[end]))
                    ++end;
                if (word == "u" && (end == n || rtf[end] != '?'))
                    return at("unicode word without its fallback");
                // A single space after a control word is its delimiter, so it is consumed.
                // Otherwise i stops on the word's last character, and the next character is read
                // normally.
                i = end < n && rtf[end] == ' ' ? end : end - 1;
            } else {
                // Skipping the symbol with its backslash keeps escaped braces (\{ and \}) from
                // changing the depth.
                ++i; // control symbol
            }
        }
    }
    return depth == 0 ? std::string() : "unbalanced: depth " + std::to_string(depth);
}

const char *const Hostile[]
    = { "}{\\", "{", "}", "\\", "\\'", "\\'g", "/f1{", "/f0}", "/f1/f1/f0", "/b1{/b0}", "\\endash}",
          "\\tab{", "/z1{/z0", "/y1}", "a\\", "\\u", "\\bin3 {{", "/f2\\}/f0", "<leftbrace>",
          "<rightbrace><backslash>", "\\'e", "Ελλάδα 中文 😀 \x01\t\r\n", "/f1/z1}/f0/z0", ";{x}" };

// Dangerous pieces put together at random: codes, braces, backslashes, markers, Unicode.
QString RandomHostileText(std::mt19937 &random)
{
    static const char *const pieces[] = { "{", "}", "\\", "/f1", "/f2", "/f0", "/b1", "/b0", "/i1",
        "/z1", "/z0", "/y1", "/y0", "'", "e9", "bin", "<backslash>", "<leftbrace>", "<rightbrace>",
        "\\tab", "\\endash", "α", "😀", " ", "x", "\t", ";" };
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // A length of zero gives an empty text, so the empty case is also exercised.
    std::uniform_int_distribution<int> length(0, 12);
    QString text;
    for (int count = length(random); count > 0; --count)
        text += QString::fromUtf8(pieces[piece(random)]);
    return text;
}

QStringList HostileTexts()
{
    QStringList texts;
    for (const char *text : Hostile)
        texts << QString::fromUtf8(text);
    // The fixed seed makes the same 300 texts on every run, so any failure can be reproduced.
    std::mt19937 random(20240531);
    for (int i = 0; i < 300; ++i)
        texts << RandomHostileText(random);
    return texts;
}

// A generated index in small: document start with the text in every caption and name, then
// a paragraph with the text as a heading and as a translation that carries RTF.
QByteArray IndexDocument(const QString &text, int mode)
{
    IndexStyle style;
    style.Header.LeftCaption = text;
    style.Header.RightCaption = text;
    style.Footer.LeftCaption = text;
    style.Levels[2].StyleName = text;
    style.Header.FontName = text;
    style.AltFont2 = text;
    style.NumberAlignment = 1;
    const FormattingConverter converter(FormattingConverter::Target::Rtf, style.Codes, true);
    const RtfLevelCodes codes(style, mode, true);
    const QString paragraphStart = QStringLiteral("\\pard\\plain ");
    const QString paragraphEnd = QStringLiteral("\\par \r\n");
    const QString rtf
        = RtfDocumentStart::Build(style, mode, codes, converter, paragraphStart, paragraphEnd)
        + paragraphStart + codes[1] + converter.Convert(text)
        + converter.Convert(text + FormattingConverter::ProtectForRtf(text)) + paragraphEnd
        + QStringLiteral("}");
    return GenerationOutput::EncodeRtf(rtf);
}

TEST(RtfWellFormed, GeneratedIndexWhateverTheText)
{
    for (const QString &text : HostileTexts()) {
        // The tab preset is also run because it builds level codes differently from PresetRtf.
        for (const int mode : { PresetRtf, PresetRtfTabs }) {
            const QByteArray rtf = IndexDocument(text, mode);
            EXPECT_EQ(RtfProblem(rtf), std::string()) << text.toStdString() << '\n'
                                                      << rtf.toStdString();
        }
    }
}

TEST(RtfWellFormed, ReportWhateverTheText)
{
    // QTemporaryDir removes the directory and the report file when the test ends. Each text reuses
    // the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.rtf"));
    for (const QString &text : HostileTexts()) {
        RtfDoc doc;
        doc.PageSetup().HeaderLeftPageCaption = text;
        doc.PageSetup().HeaderRightPageCaption = text;
        // Font 3, bullet style 5 and paragraphs at styles 0 and 5 put the text into the font
        // table, a bulleted paragraph and a plain one.
        doc.SetFontName(3, text);
        doc.SetBulleted(5, true);
        ASSERT_TRUE(doc.OpenRTFFile(path));
        doc.WriteParagraph(text, 0);
        doc.WriteParagraph(text, 5);
        ASSERT_TRUE(doc.CloseRTFFile());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        EXPECT_EQ(RtfProblem(rtf), std::string()) << text.toStdString() << '\n'
                                                  << rtf.toStdString();
    }
}

TEST(RtfWellFormed, CheckerFindsFaults)
{
    EXPECT_NE(RtfProblem("{\\rtf1 {x}"), std::string());
    EXPECT_NE(RtfProblem("{\\rtf1 x}}"), std::string());
    EXPECT_NE(RtfProblem("{\\rtf1 \\'zz}"), std::string());
    EXPECT_NE(RtfProblem("{\\rtf1 \\u945x}"), std::string());
    EXPECT_EQ(RtfProblem("{\\rtf1 {\\b x}\\{\\u945?\\'e9\\par \r\n}"), std::string());
}

} // namespace
