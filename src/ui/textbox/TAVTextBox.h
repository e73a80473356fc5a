#pragma once

#include "text/IncomingText.h"
#include "ui/textbox/FormattedTextMapping.h"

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
    // The colour of normal text in the RTF colour table; the box shows normal text in the
    // window's text colour whatever it is.
    quint32 DefaultColor() const { return Settings().DefaultColor; }
    void SetDefaultColor(quint32 color);

    bool RevealCodes() const { return m_revealCodes; }
    // Switching keeps the formatted text: codes turn into characters and back.
    void SetRevealCodes(bool on);
    // A single-line box neither wraps nor takes Enter, which goes on to the box's owner.
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool on);
    bool AllowEdits() const { return !isReadOnly(); }
    void SetAllowEdits(bool on) { setReadOnly(!on); }
    bool BorderStyle() const { return m_border; }
    void SetBorderStyle(bool border);
    // The look of the border: 1 three-dimensional, 0 flat.
    int Appearance() const { return m_appearance; }
    void SetAppearance(int appearance);
    // Colours keep red in the low byte and blue in the high byte.
    quint32 BackColor() const;
    void SetBackColor(quint32 color);
    // The box edits one grid cell: whatever comes in (typed, pasted, dropped) is one line
    // without tabs, since cells are stored in one line and heading levels joined by tabs,
    // and text from other programs comes in as plain text.
    bool CellMode() const { return m_cellMode; }
    void SetCellMode(bool on) { m_cellMode = on; }

    // Plain text; line breaks are "\n".
    QString Text() const;
    void SetText(const QString &text);
    // Positions never fall between the two halves of a surrogate pair: a selection is
    // widened over a character it would split, a caret goes before it.
    int SelStart() const;
    // Puts the caret there and clears the selection.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects length characters from SelStart.
    void SetSelLength(int length);
    // The position after the selection; writing it selects from SelStart up to there.
    int SelEnd() const;
    void SetSelEnd(int end);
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
    // The content as the RTF of a rich-text box in this box's fonts and colours.
    QString TextRTF() const;
    void SetTextRTF(const QString &rtf);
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

    // Changes the case of the selection or of the first letter at the caret; attributes and
    // selection stay.
    void AlterCase(CaseChange method);

    // Events; each has one handler, set by the box's owner.
    // The content changed through typing or a member; not when fonts change or on Clear.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    // Before the box handles a key going down or up; setting keyCode to 0 consumes it.
    using KeyHandler = std::function<void(int &keyCode, Qt::KeyboardModifiers shift)>;
    void SetKeyDownHandler(KeyHandler handler) { m_onKeyDown = std::move(handler); }
    void SetKeyUpHandler(KeyHandler handler) { m_onKeyUp = std::move(handler); }
    // Before a typed printable character goes in; replacing it inserts the replacement,
    // setting it to the null character swallows it.
    using KeyPressHandler = std::function<void(QChar &character)>;
    void SetKeyPressHandler(KeyPressHandler handler) { m_onKeyPress = std::move(handler); }
    // The mouse in the box: the button that went down or up (for a move, the buttons held),
    // the modifier keys and the position in the box's coordinates. Click follows the release
    // of the left button, DblClick the second press of a double click.
    using MouseHandler
        = std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint at)>;
    void SetMouseDownHandler(MouseHandler handler) { m_onMouseDown = std::move(handler); }
    void SetMouseMoveHandler(MouseHandler handler) { m_onMouseMove = std::move(handler); }
    void SetMouseUpHandler(MouseHandler handler) { m_onMouseUp = std::move(handler); }
    void SetClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }
    void SetDblClickHandler(std::function<void()> handler) { m_onDblClick = std::move(handler); }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void RaiseChange() const;
    // Gives the owner's handler the key; true when it consumed it (the event is then done).
    bool OwnerConsumes(const KeyHandler &handler, QKeyEvent &e, int &keyCode) const;
    void RaiseMouse(
        const MouseHandler &handler, Qt::MouseButtons buttons, const QMouseEvent &e) const;
    int CharacterCount() const;
    // Selects from anchor to position, both kept inside the text and out of surrogate pairs.
    void Select(int anchor, int position);
    // Whether position lies between the two halves of a surrogate pair.
    bool SplitsPair(int position) const;
    // Backspace after an emoji made of several characters removes all of it; true when the
    // caret stood after one.
    bool RemoveEmojiBeforeCaret();
    // What typed and pasted text may hold in this box.
    IncomingText::Rules TypingRules() const;
    IncomingText::Rules PastingRules() const;
    void ApplyFrame();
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
    KeyHandler m_onKeyDown;
    KeyHandler m_onKeyUp;
    KeyPressHandler m_onKeyPress;
    MouseHandler m_onMouseDown;
    MouseHandler m_onMouseMove;
    MouseHandler m_onMouseUp;
    std::function<void()> m_onClick;
    std::function<void()> m_onDblClick;
    bool m_revealCodes = false;
    bool m_multiline = false;
    bool m_cellMode = false;
    bool m_border = true;
    int m_appearance = 1;
    bool m_silent = false;
    // The left button went down in the box, and not as the second press of a double click.
    bool m_clickPending = false;
};

} // namespace tav
