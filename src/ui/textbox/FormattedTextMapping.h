#pragma once

#include "text/RichTextSettings.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

namespace tav {

// What formatted text can say about one character. The box holds one vertical offset and one
// colour at a time, so superscript and subscript, and ignored and hidden text, exclude each
// other there. The first value of each enumeration is the one without the attribute.
struct CharAttributes
{
    enum class Script { Normal, Super, Sub };
    enum class Marking { None, Ignored, Hidden };

    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool SmallCaps = false;
    Script Offset = Script::Normal;
    int AltFont = 0; // 0 the main font, 1 or 2 an alternate font
    Marking Mark = Marking::None;

    bool operator==(const CharAttributes &) const = default;
};

// A stretch of a document's characters in one format, or the line break between two lines
// (the paragraph separator, which has no format of its own).
struct TextRun
{
    int Start = 0;
    QString Text;
    QTextCharFormat Format;

    bool IsLineBreak() const { return Text.size() == 1 && Text[0] == QChar::ParagraphSeparator; }
};

// Translates between formatted text and the characters and formats of a text document: the
// one place that knows how each code is shown and how a shown format reads back. Codes map
// directly onto character formats; no intermediate document format is involved.
//
// In the box: bold and italic as such, underline underlined, small capitals struck through,
// superscript and subscript raised or lowered by 2 points, the alternate fonts by name,
// ignored and hidden text in their colours. Line breaks are CR LF in formatted text.
class FormattedTextMapping
{
public:
    // How formatted text writes a line break.
    static constexpr QStringView LineBreak = u"\r\n";

    explicit FormattedTextMapping(const RichTextSettings &settings = {});

    const RichTextSettings &Settings() const { return m_settings; }
    void SetSettings(const RichTextSettings &settings) { m_settings = settings; }
    // The font of text in the main font; character formats leave it unset so that it follows.
    QFont MainFont() const;

    QTextCharFormat FormatOf(const CharAttributes &attributes) const;
    // Fonts and colours other than the settings' read as the main font and the normal colour;
    // formats pasted from elsewhere (weights, small capitals, vertical alignment) are
    // understood as well.
    CharAttributes AttributesOf(const QTextCharFormat &format) const;

    // The formatted text of the characters between two document positions: codes where the
    // attributes change, every attribute closed at the end, off-codes before on-codes and
    // each group in the order of normalised text, so that normalised text reads back as it
    // was written. The characters are read as they stand: there is no escape character, so
    // characters that spell a code are that code.
    QString Read(const QTextDocument &document, int from, int to) const;
    // Inserts formatted text at the cursor, starting with the given attributes; each code
    // changes them for the characters that follow. Returns the attributes in force at the end.
    CharAttributes Insert(
        QTextCursor &cursor, const QString &text, CharAttributes attributes) const;
    // The characters between two positions without formats, each line break written as
    // lineBreak.
    static QString Plain(const QTextDocument &document, int from, int to, QStringView lineBreak);
    // Inserts text with one format, turning CR LF, CR and LF into line breaks.
    static void InsertPlain(QTextCursor &cursor, QStringView text, const QTextCharFormat &format);

    // The characters between two positions in runs of one format, and the line breaks.
    static QList<TextRun> Runs(const QTextDocument &document, int from, int to);

private:
    RichTextSettings m_settings;
};

} // namespace tav
