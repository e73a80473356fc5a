#pragma once

#include "text/RichTextSettings.h"
#include "text/RtfTokenizer.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace tav {

// Reads RTF into formatted text: the attributes the rich-text box shows (bold, italic, word
// underline, raised and lowered text, strike-through for small capitals, the alternate fonts
// and the colours of ignored and hidden text) become codes, everything else is dropped.
// Any input is converted; nothing in it can make the conversion fail. One object converts
// one text.
class RtfToTAVConverter
{
public:
    explicit RtfToTAVConverter(const RichTextSettings &settings);

    // The formatted text of rtf with a code at every change of attribute and every attribute
    // closed at the end; not yet in canonical form.
    QString Convert(QStringView rtf);

    enum class Action {
        Unknown,
        Star,
        Bold,
        Italic,
        Underline,
        UnderlineNone,
        SmallCaps,
        NoEffect,
        Superscript,
        Subscript,
        NoSuperSub,
        Up,
        Down,
        Plain,
        Character,
        LineBreak,
        Hex,
        Unicode,
        UnicodeFallback,
        Font,
        FontTable,
        Color,
        ColorTable,
        Red,
        Green,
        Blue,
    };

private:
    // The attributes in force. Bold, italic, underline and small capitals count how often
    // they were switched on, so that only the matching switch turns them off again.
    struct Attributes
    {
        int Bold = 0;
        int Italic = 0;
        int Underline = 0;
        int SmallCaps = 0;
        bool Superscript = false;
        bool Subscript = false;
        bool Font1 = false;
        bool Font2 = false;
        bool Ignored = false;
        bool Hidden = false;
    };
    struct Group
    {
        bool Skipped = false;
        bool AwaitingFirstToken = true;
        Attributes Saved;
        int FallbackLength = 1;
    };

    void Process(const RtfToken &token);
    void StartGroup();
    void EndGroup();
    bool SkipFallback(RtfToken &token);
    void WriteText(QStringView text);
    bool WriteCharacter(Action action, const RtfToken &token);
    void Control(Action action, const RtfToken &token);
    void FontTableControl(Action action, const RtfToken &token);
    void ColorTableControl(Action action, const RtfToken &token);
    void CompleteFontEntry();

    void Count(int &count, bool on, char16_t letter);
    void Raise(bool &flag, char16_t letter);
    void EndRaisedAndLowered();
    void SwitchFont(int number);
    void SwitchColor(int index);
    // Writes the codes that lead from the attributes in force to target.
    void ChangeTo(const Attributes &target);
    void WriteCode(char16_t letter, char16_t state);

    const RichTextSettings &m_settings;
    QString m_out;
    Attributes m_attributes;
    std::vector<Group> m_groups;
    // How many characters stand in for each "\u" character, for readers that lack it.
    int m_fallbackLength = 1;
    int m_fallbackToSkip = 0;

    // The font table: the group depth it was opened at, its entries by number, and the entry
    // being read.
    qsizetype m_fontTableDepth = -1;
    QHash<int, QString> m_fonts;
    std::optional<int> m_pendingFont;
    QString m_pendingFontName;

    qsizetype m_colorTableDepth = -1;
    QList<quint32> m_colors;
    quint32 m_colorBeingBuilt = 0;
};

} // namespace tav
