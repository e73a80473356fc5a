#pragma once

#include "ui/FormattedTextMapping.h"

#include <QTextEdit>

#include <functional>

namespace tav {

// The edit box of formatted text: grid cells, the text editor dialog, the style dialog's
// boxes and the spell-check window. It shows the codes' attributes as they look and reads
// them back as formatted text; with RevealCodes on it holds the codes as ordinary characters.
// Positions (SelStart, SelLength) count the box's characters from 0, a line break as one.
class TAVTextBox : public QTextEdit
{
public:
    // How AlterCase changes the letters: the first letter at the caret, or the selection.
    enum class CaseChange {
        FirstToLower = 0,
        FirstToUpper = 1,
        ChangeCase = 2,
        Uppercase = 3,
        Lowercase = 4,
        TitleCase = 5,
    };

    // Offset of superscript and subscript in twips, as SelCharOffset gives it.
    static constexpr int ScriptOffsetTwips = 45;

    explicit TAVTextBox(QWidget *parent = nullptr);

    // Fonts and colours. A change keeps the content and raises no Change.
    const RichTextSettings &Settings() const { return m_mapping.Settings(); }
    void SetSettings(const RichTextSettings &settings);
    QString FontName() const { return Settings().FontName; }
    void SetFontName(const QString &name);
    int FontSize() const { return Settings().FontSize; }
    void SetFontSize(int points);
    QString AltFont1() const { return Settings().AltFont1; }
    void SetAltFont1(const QString &name);
    QString AltFont2() const { return Settings().AltFont2; }
    void SetAltFont2(const QString &name);
    quint32 IgnoreColor() const { return Settings().IgnoreColor; }
    void SetIgnoreColor(quint32 color);
    quint32 HideColor() const { return Settings().HideColor; }
    void SetHideColor(quint32 color);

    bool RevealCodes() const { return m_revealCodes; }
    // Switching keeps the formatted text: codes turn into characters and back.
    void SetRevealCodes(bool on);
    // A single-line box neither wraps nor takes Enter, which goes on to the box's owner.
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool on);
    bool AllowEdits() const { return !isReadOnly(); }
    void SetAllowEdits(bool on) { setReadOnly(!on); }
    bool BorderStyle() const;
    void SetBorderStyle(bool border);

    // Plain text; line breaks are "\n".
    QString Text() const;
    void SetText(const QString &text);
    int SelStart() const;
    // Puts the caret there and clears the selection.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects length characters from SelStart.
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection and selects what was inserted.
    void SetSelText(const QString &text);
    // Empties the box without raising Change.
    void Clear();

    // The content as formatted text.
    QString TextTAV() const;
    void SetTextTAV(const QString &text);
    // The selection as formatted text; writing replaces the selection.
    QString SelTextTAV() const;
    void SetSelTextTAV(const QString &text);
    // The position in TextTAV that corresponds to the caret: the formatted-text characters up
    // to the last visible character before it, without the codes that follow that character.
    int SelStartTAV() const;
    // Inserts formatted text at the caret, each code changing the attributes of what follows,
    // then the trailing text with the attributes then in force; the caret ends after both.
    void InsertFormattedText(const QString &text, const QString &trailing);

    // Attributes of the selection (false when mixed), or of the insertion point when nothing
    // is selected; writing sets them there. Ignored while the codes are revealed.
    bool SelBold() const;
    void SetSelBold(bool on);
    bool SelItalic() const;
    void SetSelItalic(bool on);
    bool SelUnderline() const;
    void SetSelUnderline(bool on);
    // Small capitals, shown struck through.
    bool SelStrikeThru() const;
    void SetSelStrikeThru(bool on);
    // Writing false removes superscript and subscript alike.
    bool SelSuperscript() const;
    void SetSelSuperscript(bool on);
    bool SelSubscript() const;
    void SetSelSubscript(bool on);
    // +ScriptOffsetTwips superscript, -ScriptOffsetTwips subscript, 0 neither (or mixed).
    int SelCharOffset() const;
    void SetSelCharOffset(int twips);
    // Writing false gives the normal colour, ending hidden text too.
    bool SelIgnore() const;
    void SetSelIgnore(bool on);
    bool SelHide() const;
    void SetSelHide(bool on);
    // Writing false gives the main font, ending either alternate font.
    bool SelAltFont1() const;
    void SetSelAltFont1(bool on);
    bool SelAltFont2() const;
    void SetSelAltFont2(bool on);
    // Every attribute off.
    void SelPlain();

    // The editing keys of the style dialog's boxes; a key it acts on is set to 0.
    void RichEditKeyDown(int &keyCode, Qt::KeyboardModifiers shift);
    // Changes the case of the selection or of the first letter at the caret; attributes and
    // selection stay.
    void AlterCase(CaseChange method);

    // Events; each has one handler, set by the box's owner.
    // The content changed through typing or a member; not when fonts change or on Clear.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    // Before the box handles a key; setting keyCode to 0 consumes it.
    using KeyDownHandler = std::function<void(int &keyCode, Qt::KeyboardModifiers shift)>;
    void SetKeyDownHandler(KeyDownHandler handler) { m_onKeyDown = std::move(handler); }
    // Before a typed printable character goes in; replacing it inserts the replacement,
    // setting it to the null character swallows it.
    using KeyPressHandler = std::function<void(QChar &character)>;
    void SetKeyPressHandler(KeyPressHandler handler) { m_onKeyPress = std::move(handler); }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void RaiseChange() const;
    int CharacterCount() const;
    // Selects from anchor to position, both kept inside the text.
    void Select(int anchor, int position);
    // The format typed text would get at the caret.
    QTextCharFormat InsertionFormat() const;
    // Formatted text of a range, or its characters when the codes are revealed.
    QString ReadTAV(int from, int to) const;
    bool SelHas(const std::function<bool(const CharAttributes &)> &test) const;
    void ChangeSel(const std::function<void(CharAttributes &)> &change);
    // Writes the content again after the settings or the reveal-codes switch changed, keeping
    // the selection; raises no Change.
    void Rewrite(const std::function<void()> &switchOver);
    // Replaces the content without raising Change on the way.
    void ReplaceContent(const std::function<void(QTextCursor &)> &write);
    // Inserts formatted text at the cursor, or the codes as characters when they are revealed.
    void InsertTAV(QTextCursor &cursor, const QString &text);

    FormattedTextMapping m_mapping;
    std::function<void()> m_onChange;
    KeyDownHandler m_onKeyDown;
    KeyPressHandler m_onKeyPress;
    bool m_revealCodes = false;
    bool m_multiline = false;
    bool m_silent = false;
};

} // namespace tav
