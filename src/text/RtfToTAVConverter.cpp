#include "text/RtfToTAVConverter.h"

#include "text/CodePage1252.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tav {

namespace {

using Action = RtfToTAVConverter::Action;

// One entry of the table below: the action a control word's name stands for, plus the character to
// write when that action is Action::Character.
struct ControlWord
{
    std::u16string_view Word;
    Action Effect;
    char16_t Character = 0; // what Action::Character writes
};

// The control words the conversion understands, sorted for a binary search. A paragraph or
// line end becomes CR LF, so that text of several lines keeps its lines.
constexpr std::array<ControlWord, 37> ControlWords = { {
    { u"'", Action::Hex }, { u"*", Action::Star }, { u"b", Action::Bold },
    { u"blue", Action::Blue }, { u"cf", Action::Color }, { u"colortbl", Action::ColorTable },
    { u"dn", Action::Down }, { u"emdash", Action::Character, u'\u2014' },
    { u"emspace", Action::Character, u' ' }, { u"endash", Action::Character, u'\u2013' },
    { u"enspace", Action::Character, u' ' }, { u"f", Action::Font },
    { u"fonttbl", Action::FontTable }, { u"green", Action::Green }, { u"i", Action::Italic },
    { u"ldblquote", Action::Character, u'\u201C' }, { u"line", Action::LineBreak },
    { u"lquote", Action::Character, u'\u2018' }, { u"nosupersub", Action::NoSuperSub },
    { u"par", Action::LineBreak }, { u"plain", Action::Plain },
    { u"rdblquote", Action::Character, u'\u201D' }, { u"red", Action::Red },
    { u"rquote", Action::Character, u'\u2019' }, { u"rtf", Action::NoEffect },
    { u"scaps", Action::NoEffect }, { u"strike", Action::SmallCaps }, { u"sub", Action::Subscript },
    { u"super", Action::Superscript }, { u"tab", Action::Character, u'\t' },
    { u"u", Action::Unicode }, { u"uc", Action::UnicodeFallback }, { u"ul", Action::Underline },
    { u"ulnone", Action::UnderlineNone }, { u"ulw", Action::Underline }, { u"up", Action::Up },
    { u"~", Action::Character, u' ' }, // a non-breaking space
} };

// The one ordering used both to check the table and to search it. It compares UTF-16 code units,
// so "'" (0x27) and "*" (0x2A) sort before the letters and "~" (0x7E) after them.
constexpr bool WordBefore(const ControlWord &a, const ControlWord &b)
{
    return a.Word < b.Word;
}
// A word added out of order stops compilation instead of making lower_bound miss entries.
static_assert(std::is_sorted(ControlWords.begin(), ControlWords.end(), WordBefore));

// Exact match or null. For "bo", lower_bound passes "b" and "blue" and stops at "cf", which
// differs, so the result is null. "ulw" lands on its own entry just after "ulnone".
const ControlWord *Find(QStringView word)
{
    const ControlWord key { std::u16string_view(word.utf16(), std::size_t(word.size())),
        Action::Unknown };
    const auto it = std::lower_bound(ControlWords.begin(), ControlWords.end(), key, WordBefore);
    return it != ControlWords.end() && it->Word == key.Word ? &*it : nullptr;
}

// Unknown matters at the start of a group, where it marks a destination to skip.
Action ActionOf(const RtfToken &token)
{
    const ControlWord *word = Find(token.Word);
    return word ? word->Effect : Action::Unknown;
}

// A missing number takes the fallback; a number that is present is used as it stands, even 0.
int ParameterOr(const RtfToken &token, int fallback)
{
    return token.HasParameter ? token.Parameter : fallback;
}

// A switch such as "\b" turns its attribute on without a number or with 1.
bool SwitchesOn(const RtfToken &token)
{
    // Any number other than 1 switches the attribute off, so "\b2" behaves like "\b0".
    return ParameterOr(token, 1) == 1;
}

// -1 for a character that is not a hexadecimal digit; the caller drops the "\'" character when
// either digit gives -1.
int HexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// A missing number counts as 0 and values are clamped to 0 to 255: "\red300" gives 255,
// "\green128" shifted by 8 gives 0x8000.
quint32 ColorComponent(const RtfToken &token, int shift)
{
    return quint32(std::clamp(ParameterOr(token, 0), 0, 255)) << shift;
}

} // namespace

RtfToTAVConverter::RtfToTAVConverter(const RichTextSettings &settings)
    : m_settings(settings)
{
}

QString RtfToTAVConverter::Convert(QStringView rtf)
{
    m_out.reserve(rtf.size());
    RtfTokenizer tokenizer(rtf);
    for (RtfToken token = tokenizer.Next(); token.Type != RtfToken::Kind::End;
         token = tokenizer.Next())
        Process(token);
    // Closes every span still open, so the result never ends with an attribute switched on.
    ChangeTo(Attributes {});
    // The box ends its text with a paragraph mark that is not part of the text.
    if (m_out.endsWith(u'\n')) {
        // Drops the "\n", then the "\r" before it if there is one, so both "ab\r\n" and "ab\n"
        // give "ab".
        m_out.chop(1);
        if (m_out.endsWith(u'\r'))
            m_out.chop(1);
    }
    return m_out;
}

void RtfToTAVConverter::Process(const RtfToken &original)
{
    // Copied because SkipFallback may cut characters from the front of the token's text.
    RtfToken token = original;
    // Braces are handled before any skipping, so nesting depth stays right even inside skipped
    // groups.
    if (token.Type == RtfToken::Kind::GroupStart) {
        StartGroup();
        return;
    }
    if (token.Type == RtfToken::Kind::GroupEnd) {
        EndGroup();
        return;
    }
    if (!m_groups.empty() && m_groups.back().AwaitingFirstToken) {
        Group &group = m_groups.back();
        group.AwaitingFirstToken = false;
        // A group that opens with a word we do not know (or with "\*") is a destination we
        // cannot read: a style sheet, document information, a picture.
        if (token.Type == RtfToken::Kind::ControlWord) {
            const Action action = ActionOf(token);
            if (action == Action::Unknown || action == Action::Star)
                group.Skipped = true;
        }
    }
    // Nothing in a skipped group has any effect, so it can leave no stray code behind.
    if (!m_groups.empty() && m_groups.back().Skipped)
        return;
    if (m_fallbackToSkip > 0 && SkipFallback(token))
        return;
    if (token.Type == RtfToken::Kind::Text) {
        WriteText(token.Text);
        return;
    }
    // Character words come first, so that inside the font table they become part of a font's name;
    // other words go to the table being read, or else to formatting.
    const Action action = ActionOf(token);
    if (WriteCharacter(action, token))
        return;
    if (m_fontTableDepth >= 0)
        FontTableControl(action, token);
    else if (m_colorTableDepth >= 0)
        ColorTableControl(action, token);
    else
        Control(action, token);
}

void RtfToTAVConverter::StartGroup()
{
    // A brace ends any run of fallback characters still to skip.
    m_fallbackToSkip = 0;
    Group group;
    group.Skipped = !m_groups.empty() && m_groups.back().Skipped;
    group.Saved = m_attributes;
    group.FallbackLength = m_fallbackLength;
    m_groups.push_back(group);
}

void RtfToTAVConverter::EndGroup()
{
    m_fallbackToSkip = 0;
    // A closing brace without its opening one closes nothing.
    if (m_groups.empty())
        return;
    // The depth before popping: a table ends when the group it was opened in (its recorded depth)
    // closes.
    const auto depth = qsizetype(m_groups.size());
    const Group group = m_groups.back();
    m_groups.pop_back();
    if (m_colorTableDepth >= depth) {
        m_colors.append(m_colorBeingBuilt);
        m_colorTableDepth = -1;
    }
    // Inside the font table, each closing group completes the entry it defined, as in "{\f1
    // Courier New;}".
    if (m_fontTableDepth >= 0) {
        if (!group.Skipped)
            CompleteFontEntry();
        if (m_fontTableDepth >= depth)
            m_fontTableDepth = -1;
    }
    m_fallbackLength = group.FallbackLength;
    // Closing a group gives back the attributes in force where it opened.
    ChangeTo(group.Saved);
}

// Drops the characters that follow a "\u" character for readers without Unicode; true when
// the whole token was dropped.
bool RtfToTAVConverter::SkipFallback(RtfToken &token)
{
    // Returns true when the token was wholly consumed. Example: with 1 to skip, the text "?abc"
    // becomes "abc", and the rest is written as usual.
    if (token.Type != RtfToken::Kind::Text) {
        --m_fallbackToSkip;
        return true;
    }
    const qsizetype skipped = std::min<qsizetype>(m_fallbackToSkip, token.Text.size());
    m_fallbackToSkip -= int(skipped);
    token.Text = token.Text.mid(skipped);
    return token.Text.isEmpty();
}

void RtfToTAVConverter::WriteText(QStringView text)
{
    // In the colour table, text only ends colours. Example: "\red255;" appends 0x0000FF and starts
    // the next colour at 0.
    if (m_colorTableDepth >= 0) {
        // Each ";" ends a colour; anything else in the table means nothing.
        for (const QChar c : text) {
            if (c == u';') {
                m_colors.append(m_colorBeingBuilt);
                m_colorBeingBuilt = 0;
            }
        }
        return;
    }
    if (m_fontTableDepth >= 0) {
        // Name characters are kept only after a "\f" number has opened an entry; ";" closes the
        // entry.
        for (const QChar c : text) {
            if (c == u';')
                CompleteFontEntry();
            else if (m_pendingFont)
                m_pendingFontName += c;
        }
        return;
    }
    m_out += text;
}

void RtfToTAVConverter::Control(Action action, const RtfToken &token)
{
    // Bold, italic, underline and small capitals are counted, so "\b \b \b0" leaves the text bold
    // and writes only one "/b1".
    switch (action) {
    case Action::Bold:
        Count(m_attributes.Bold, SwitchesOn(token), u'b');
        break;
    case Action::Italic:
        Count(m_attributes.Italic, SwitchesOn(token), u'i');
        break;
    case Action::Underline:
        Count(m_attributes.Underline, SwitchesOn(token), u'u');
        break;
    case Action::SmallCaps:
        Count(m_attributes.SmallCaps, SwitchesOn(token), u'c');
        break;
    case Action::UnderlineNone:
        if (m_attributes.Underline > 0)
            WriteCode(u'u', u'0');
        m_attributes.Underline = 0;
        break;
    case Action::Superscript:
        Raise(m_attributes.Superscript, u'p');
        break;
    case Action::Subscript:
        Raise(m_attributes.Subscript, u's');
        break;
    case Action::Up:
    case Action::Down:
        // "\up0" and "\dn0" end any raised or lowered text; a missing number raises.
        if (ParameterOr(token, 1) == 0)
            EndRaisedAndLowered();
        else if (action == Action::Up)
            Raise(m_attributes.Superscript, u'p');
        else
            Raise(m_attributes.Subscript, u's');
        break;
    case Action::NoSuperSub:
        EndRaisedAndLowered();
        break;
    case Action::Plain:
        ChangeTo(Attributes {});
        break;
    case Action::UnicodeFallback:
        m_fallbackLength = std::max(0, ParameterOr(token, 1));
        break;
    case Action::Font:
        SwitchFont(ParameterOr(token, 1));
        break;
    case Action::Color:
        SwitchColor(ParameterOr(token, 0));
        break;
    case Action::FontTable:
        // The table belongs to the group that is open now; EndGroup ends it when that group
        // closes.
        m_fontTableDepth = qsizetype(m_groups.size());
        break;
    case Action::ColorTable:
        // A new colour table replaces any earlier one, since colours are looked up by their place
        // in it.
        m_colorTableDepth = qsizetype(m_groups.size());
        m_colors.clear();
        m_colorBeingBuilt = 0;
        break;
    case Action::Character:
    case Action::LineBreak:
    case Action::Hex:
    case Action::Unicode:
    case Action::Unknown:
    case Action::Star:
    case Action::NoEffect:
    case Action::Red:
    case Action::Green:
    case Action::Blue:
        break;
    }
}

// Control words that stand for characters write them as text would be written: into the
// output, or into the name of a font being defined.
bool RtfToTAVConverter::WriteCharacter(Action action, const RtfToken &token)
{
    switch (action) {
    case Action::Character:
        // Find cannot return null here, because Action::Character comes only from a word found in
        // the table.
        WriteText(QStringView(&Find(token.Word)->Character, 1));
        return true;
    case Action::LineBreak:
        WriteText(u"\r\n");
        return true;
    case Action::Hex:
        // The tokenizer's two characters after "\'" give one byte, read through code page 1252.
        // For example, "e9" gives 0xE9.
        if (token.Text.size() == 2) {
            const int high = HexValue(token.Text[0]);
            const int low = HexValue(token.Text[1]);
            if (high >= 0 && low >= 0) {
                const QChar c = CodePage1252::Character((unsigned char)(high * 16 + low));
                WriteText(QStringView(&c, 1));
            }
        }
        return true;
    case Action::Unicode:
        if (token.HasParameter) {
            // Characters above 32767 are written as negative numbers.
            const QChar c(char16_t(token.Parameter & 0xFFFF));
            WriteText(QStringView(&c, 1));
            m_fallbackToSkip = m_fallbackLength;
        }
        return true;
    default:
        return false;
    }
}

void RtfToTAVConverter::FontTableControl(Action action, const RtfToken &token)
{
    if (action != Action::Font)
        return;
    // "\f" starts a new entry, numbered 1 when the number is missing; the name collects from the
    // following text.
    m_pendingFont = ParameterOr(token, 1);
    m_pendingFontName.clear();
}

void RtfToTAVConverter::ColorTableControl(Action action, const RtfToken &token)
{
    // Each component is shifted into its own byte, red lowest, matching the settings' colour
    // layout.
    if (action == Action::Red)
        m_colorBeingBuilt += ColorComponent(token, 0);
    else if (action == Action::Green)
        m_colorBeingBuilt += ColorComponent(token, 8);
    else if (action == Action::Blue)
        m_colorBeingBuilt += ColorComponent(token, 16);
}

void RtfToTAVConverter::CompleteFontEntry()
{
    // A ";" or closing brace without a pending number adds nothing; the name is trimmed of the
    // space that follows the control word.
    if (m_pendingFont)
        m_fonts.insert(*m_pendingFont, m_pendingFontName.trimmed());
    m_pendingFont.reset();
    m_pendingFontName.clear();
}

void RtfToTAVConverter::Count(int &count, bool on, char16_t letter)
{
    // A code is written only when the count goes from 0 to 1 or from 1 to 0; switching off at 0 is
    // ignored.
    if (on) {
        if (++count == 1)
            WriteCode(letter, u'1');
    } else if (count > 0 && --count == 0) {
        WriteCode(letter, u'0');
    }
}

void RtfToTAVConverter::Raise(bool &flag, char16_t letter)
{
    // Raised and lowered text are flags, not counts: a repeated "\super" writes nothing. Only
    // EndRaisedAndLowered or a group end clears them.
    if (!flag)
        WriteCode(letter, u'1');
    flag = true;
}

void RtfToTAVConverter::EndRaisedAndLowered()
{
    Attributes target = m_attributes;
    target.Superscript = target.Subscript = false;
    ChangeTo(target);
}

void RtfToTAVConverter::SwitchFont(int number)
{
    // An unknown font number is ignored. A font other than the three in the settings leaves the
    // attributes as they are, so ChangeTo writes nothing.
    const auto entry = m_fonts.constFind(number);
    if (entry == m_fonts.cend())
        return;
    Attributes target = m_attributes;
    if (*entry == m_settings.FontName) {
        target.Font1 = target.Font2 = false;
    } else if (*entry == m_settings.AltFont1) {
        // One alternate font replaces the other: both are spans of the one letter f.
        target.Font1 = true;
        target.Font2 = false;
    } else if (*entry == m_settings.AltFont2) {
        target.Font1 = false;
        target.Font2 = true;
    }
    ChangeTo(target);
}

void RtfToTAVConverter::SwitchColor(int index)
{
    // A number outside the table gives colour 0. A colour other than the three in the settings
    // leaves hidden and ignored text as they are.
    const quint32 color = index >= 0 && index < m_colors.size() ? m_colors[index] : 0;
    Attributes target = m_attributes;
    if (color == m_settings.DefaultColor) {
        target.Ignored = target.Hidden = false;
    } else if (color == m_settings.IgnoreColor) {
        target.Ignored = true;
        target.Hidden = false;
    } else if (color == m_settings.HideColor) {
        target.Ignored = false;
        target.Hidden = true;
    }
    ChangeTo(target);
}

void RtfToTAVConverter::ChangeTo(const Attributes &target)
{
    const Attributes &now = m_attributes;
    struct Change
    {
        char16_t letter;
        bool from;
        bool to;
    };
    const Change changes[] = {
        { u'b', now.Bold > 0, target.Bold > 0 },
        { u'i', now.Italic > 0, target.Italic > 0 },
        { u'u', now.Underline > 0, target.Underline > 0 },
        { u'c', now.SmallCaps > 0, target.SmallCaps > 0 },
        { u'p', now.Superscript, target.Superscript },
        { u's', now.Subscript, target.Subscript },
        { u'f', now.Font1 || now.Font2, target.Font1 || target.Font2 },
        { u'y', now.Ignored, target.Ignored },
        { u'z', now.Hidden, target.Hidden },
    };
    // Switching between the two alternate fonts keeps "f" on, but its state changes, so it must be
    // closed and reopened: Font1 to Font2 writes "/f0/f2".
    const bool fontChanges = now.Font1 != target.Font1 || now.Font2 != target.Font2;
    // Closing codes first, so that a span never seems to contain the next one.
    for (const Change &c : changes) {
        // Codes are written in the order of the table above, closing codes first.
        if (c.from && (!c.to || (c.letter == u'f' && fontChanges)))
            WriteCode(c.letter, u'0');
    }
    for (const Change &c : changes) {
        if (c.to && (!c.from || (c.letter == u'f' && fontChanges)))
            WriteCode(c.letter, c.letter == u'f' && target.Font2 ? u'2' : u'1');
    }
    m_attributes = target;
}

void RtfToTAVConverter::WriteCode(char16_t letter, char16_t state)
{
    // Each code is "/", a letter and a state, such as "/b1" or "/f2".
    m_out += u'/';
    m_out += QChar(letter);
    m_out += QChar(state);
}

} // namespace tav
