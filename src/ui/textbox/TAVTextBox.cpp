/*
 * A QTextEdit that holds formatted text in one of two modes. With codes hidden, attributes live in
 * character formats and pass in and out through FormattedTextMapping; with codes revealed, codes
 * are ordinary characters and text passes in and out unchanged. ReadTAV, InsertTAV, SelHas,
 * ChangeSel and InsertionFormat all branch on m_revealCodes, so each change of mode or look goes
 * through Rewrite, which reads the content in the old state and writes it back in the new one.
 * Whole-content writes go through ReplaceContent, which silences the change callback and clears
 * undo. Key, mouse, input-method and clipboard events reach the owner's callbacks and the cleaning
 * rules before the editor's defaults.
 */
#include "ui/textbox/TAVTextBox.h"

#include "text/FormattedTextTidy.h"
#include "text/RichTextBridge.h"
#include "text/TextSubs.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace tav {

namespace {

using Script = CharAttributes::Script;
using Marking = CharAttributes::Marking;

// Copies within and between boxes carry the selection as formatted text under this type, so
// that every attribute survives whatever the fonts of the two boxes are.
const QString FormattedTextMimeType = QStringLiteral("application/x-tavindex-formatted-text");

// A code is a slash, a letter and a state digit, as FormattedTextMapping writes them.
constexpr qsizetype CodeLength = 3;

// Ctrl and a letter that sets an attribute or changes case. The box leaves them to shortcuts
// and its owner rather than to the platform's editing keys (Ctrl+K deleting to the end of the
// line, for one).
bool IsAttributeKey(const QKeyEvent &event)
{
    // These are the Ctrl letters RichEditKeys acts on; with Alt or Shift also held, the key is not
    // one of them.
    const auto modifiers
        = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_B:
    case Qt::Key_I:
    case Qt::Key_U:
    case Qt::Key_K:
    case Qt::Key_T:
    case Qt::Key_E:
    case Qt::Key_L:
    case Qt::Key_R:
    case Qt::Key_W:
        return true;
    default:
        return false;
    }
}

bool IsEnter(int keyCode)
{
    return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
}

// The case functions count positions in the text without its codes; in the box's text codes
// are characters when they are revealed (or typed). A position inside a code counts as the
// code's start.
qsizetype CodeFreePosition(QStringView text, qsizetype position)
{
    // Example: in "/b1ab", position 4 counts 3 code characters and gives 1. Position 2, inside the
    // code, counts min(3, 2) = 2 and gives 0, the code's start.
    qsizetype codeCharacters = 0;
    for (qsizetype i = 0; i < position && i < text.size();) {
        if (text[i] == u'/' && TextSubs::IsTAVCode(text.mid(i, CodeLength))) {
            codeCharacters += std::min(CodeLength, position - i);
            i += CodeLength;
        } else {
            ++i;
        }
    }
    return position - codeCharacters;
}

// The settings that change how the box shows text.
bool LookSame(const RichTextSettings &a, const RichTextSettings &b)
{
    // DefaultColor is not compared, so changing it alone neither rewrites the text nor clears
    // undo.
    return a.FontName == b.FontName && a.FontSize == b.FontSize && a.AltFont1 == b.AltFont1
        && a.AltFont2 == b.AltFont2 && a.IgnoreColor == b.IgnoreColor && a.HideColor == b.HideColor;
}

// Whether a character made of several code points is an emoji: pictographs lie above
// U+1F000 (flags, skin tones and tags too), and the joiner, the emoji variation selector and
// the keycap mark only build emoji. Other clusters, such as a letter with its marks, lose one
// code point to Backspace as usual.
bool IsEmojiSequence(QStringView cluster)
{
    // Each code point is checked, so one pictograph or builder anywhere in the cluster makes the
    // whole cluster an emoji.
    for (const char32_t c : cluster.toUcs4()) {
        if (c >= 0x1F000 || c == 0x200D || c == 0xFE0F || c == 0x20E3)
            return true;
    }
    return false;
}

QColor ColorOf(quint32 color)
{
    // Red is in the low byte, green in the next and blue in the third, the same packing BackColor
    // uses.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

template <typename Value>
void ChangeSetting(TAVTextBox &box, Value RichTextSettings::*field, const Value &value)
{
    // Goes through SetSettings, so a change that alters how text looks rewrites the content in the
    // new fonts or colours.
    RichTextSettings settings = box.Settings();
    settings.*field = value;
    box.SetSettings(settings);
}

} // namespace

TAVTextBox::TAVTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setFont(m_mapping.MainFont());
    // Boxes start single-line; a caller turns multiple lines on.
    SetMultiline(false);
    ApplyFrame();
    // MouseMove is raised while the pointer passes over the box, not only while dragging.
    viewport()->setMouseTracking(true);
    // Edits by the user raise the change callback; ReplaceContent sets m_silent so that its own
    // writing does not.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_silent)
            RaiseChange();
    });
}

void TAVTextBox::SetSettings(const RichTextSettings &settings)
{
    // Settings are handed out again whenever options are confirmed; the text and its undo
    // steps are then left alone.
    if (LookSame(settings, Settings())) {
        m_mapping.SetSettings(settings);
        return;
    }
    // Rewrite reads the text before the settings change, so formats in the old fonts and colours
    // still read back as their codes, and then writes the text in the new ones.
    Rewrite([this, &settings] {
        m_mapping.SetSettings(settings);
        setFont(m_mapping.MainFont());
    });
}

void TAVTextBox::SetFontName(const QString &name)
{
    ChangeSetting(*this, &RichTextSettings::FontName, name);
}

void TAVTextBox::SetFontSize(int points)
{
    ChangeSetting(*this, &RichTextSettings::FontSize, points);
}

void TAVTextBox::SetAltFont1(const QString &name)
{
    ChangeSetting(*this, &RichTextSettings::AltFont1, name);
}

void TAVTextBox::SetAltFont2(const QString &name)
{
    ChangeSetting(*this, &RichTextSettings::AltFont2, name);
}

void TAVTextBox::SetIgnoreColor(quint32 color)
{
    ChangeSetting(*this, &RichTextSettings::IgnoreColor, color);
}

void TAVTextBox::SetHideColor(quint32 color)
{
    ChangeSetting(*this, &RichTextSettings::HideColor, color);
}

void TAVTextBox::SetDefaultColor(quint32 color)
{
    ChangeSetting(*this, &RichTextSettings::DefaultColor, color);
}

void TAVTextBox::SetRevealCodes(bool on)
{
    // Rewrite reads the content in the current mode before m_revealCodes flips and writes it in
    // the new mode. Revealing turns formats into code characters; hiding parses those characters
    // back into formats.
    if (on != m_revealCodes)
        Rewrite([this, on] { m_revealCodes = on; });
}

void TAVTextBox::SetMultiline(bool on)
{
    m_multiline = on;
    // A single-line box neither wraps nor scrolls vertically, and no box scrolls horizontally.
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TAVTextBox::SetBorderStyle(bool border)
{
    m_border = border;
    ApplyFrame();
}

void TAVTextBox::SetAppearance(int appearance)
{
    m_appearance = appearance;
    ApplyFrame();
}

void TAVTextBox::ApplyFrame()
{
    // Any non-zero appearance is three-dimensional, a sunken styled panel when bordered. Without a
    // border there is no frame, though the shadow still follows the appearance.
    const bool threeD = m_appearance != 0;
    if (!m_border)
        setFrameShape(QFrame::NoFrame);
    else
        setFrameShape(threeD ? QFrame::StyledPanel : QFrame::Box);
    setFrameShadow(threeD ? QFrame::Sunken : QFrame::Plain);
}

quint32 TAVTextBox::BackColor() const
{
    const QColor color = palette().color(QPalette::Base);
    // Packs the palette's base colour the way ColorOf unpacks it.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

void TAVTextBox::SetBackColor(quint32 color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ColorOf(color));
    setPalette(colors);
}

QString TAVTextBox::Text() const
{
    // Line breaks come out as LF; with codes revealed, the codes are among the characters read.
    return FormattedTextMapping::Plain(*document(), 0, CharacterCount(), u"\n");
}

void TAVTextBox::SetText(const QString &text)
{
    // The text is inserted with the default format, so all of it is unformatted.
    ReplaceContent([&text](QTextCursor &cursor) {
        FormattedTextMapping::InsertPlain(cursor, text, QTextCharFormat());
    });
    // ReplaceContent keeps textChanged from raising the callback, so it is raised exactly once
    // here.
    RaiseChange();
}

int TAVTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void TAVTextBox::SetSelStart(int start)
{
    // Collapses the selection to a caret at start.
    Select(start, start);
}

int TAVTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TAVTextBox::SetSelLength(int length)
{
    // A negative length selects nothing.
    Select(SelStart(), SelStart() + std::max(length, 0));
}

int TAVTextBox::SelEnd() const
{
    return textCursor().selectionEnd();
}

void TAVTextBox::SetSelEnd(int end)
{
    // An end before the start leaves a caret at the start.
    Select(SelStart(), std::max(end, SelStart()));
}

QString TAVTextBox::SelText() const
{
    const QTextCursor cursor = textCursor();
    return FormattedTextMapping::Plain(
        *document(), cursor.selectionStart(), cursor.selectionEnd(), u"\n");
}

void TAVTextBox::SetSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // One edit block makes the replacement a single undo step. The new text takes the current
    // typing attributes and is left selected.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    FormattedTextMapping::InsertPlain(cursor, text, InsertionFormat());
    cursor.endEditBlock();
    Select(start, cursor.position());
}

void TAVTextBox::Clear()
{
    ReplaceContent([](QTextCursor &) {});
    // Resets the typing attributes too, so the next text typed is plain.
    setCurrentCharFormat(QTextCharFormat());
}

QString TAVTextBox::TextTAV() const
{
    // With its codes revealed the box holds the formatted text itself, read back as typed.
    const QString text = ReadTAV(0, CharacterCount());
    return m_revealCodes ? text : FormattedTextTidy::Tidy(text);
}

void TAVTextBox::SetTextTAV(const QString &text)
{
    // InsertTAV parses from plain attributes, or inserts the characters unchanged when codes are
    // revealed.
    ReplaceContent([this, &text](QTextCursor &cursor) { InsertTAV(cursor, text); });
    RaiseChange();
}

QString TAVTextBox::SelTextTAV() const
{
    const QTextCursor cursor = textCursor();
    return ReadTAV(cursor.selectionStart(), cursor.selectionEnd());
}

void TAVTextBox::SetSelTextTAV(const QString &text)
{
    QTextCursor cursor = textCursor();
    // The caret ends after the inserted text, with nothing selected.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    InsertTAV(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QString TAVTextBox::TextRTF() const
{
    return RichTextBridge::TAVToRTF(TextTAV(), Settings());
}

void TAVTextBox::SetTextRTF(const QString &rtf)
{
    SetTextTAV(RichTextBridge::RTFToTAV(rtf, Settings()));
}

int TAVTextBox::SelStartTAV() const
{
    // Maps the caret's document position to an index in TextTAV. For each document character
    // before the caret, hidden codes in front of it are skipped, then one character is passed, or
    // two for the CR LF that stands for one paragraph separator. Example: for "/b1ab" with the
    // caret at 1, the code is skipped and "a" passed, giving 4. Revealed codes are document
    // characters and are counted like any other.
    const QString text = TextTAV();
    const QStringView view(text);
    qsizetype at = 0;
    for (int passed = 0; passed < SelStart() && at < view.size(); ++passed) {
        while (!m_revealCodes && at < view.size() && view[at] == u'/'
            && TextSubs::IsTAVCode(view.mid(at, CodeLength)))
            at += CodeLength;
        at += view.mid(at).startsWith(FormattedTextMapping::LineBreak)
            ? FormattedTextMapping::LineBreak.size()
            : 1;
    }
    return int(std::min(at, view.size()));
}

void TAVTextBox::InsertFormattedText(const QString &text, const QString &trailing)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // With codes revealed both parts go in as characters. Otherwise text is parsed from the typing
    // attributes, and trailing takes the attributes in force at its end, so it continues that
    // formatting.
    if (m_revealCodes) {
        FormattedTextMapping::InsertPlain(cursor, text + trailing, QTextCharFormat());
    } else {
        const CharAttributes atEnd
            = m_mapping.Insert(cursor, text, m_mapping.AttributesOf(currentCharFormat()));
        FormattedTextMapping::InsertPlain(cursor, trailing, m_mapping.FormatOf(atEnd));
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

bool TAVTextBox::SelBold() const
{
    // Like each Sel getter, this is true only when every selected run has the attribute, or, with
    // no selection, when the typing attributes have it.
    return SelHas([](const CharAttributes &a) { return a.Bold; });
}

void TAVTextBox::SetSelBold(bool on)
{
    // Like each SetSel setter, this changes every selected run's attributes, or the typing
    // attributes when nothing is selected.
    ChangeSel([on](CharAttributes &a) { a.Bold = on; });
}

bool TAVTextBox::SelItalic() const
{
    return SelHas([](const CharAttributes &a) { return a.Italic; });
}

void TAVTextBox::SetSelItalic(bool on)
{
    ChangeSel([on](CharAttributes &a) { a.Italic = on; });
}

bool TAVTextBox::SelUnderline() const
{
    return SelHas([](const CharAttributes &a) { return a.Underline; });
}

void TAVTextBox::SetSelUnderline(bool on)
{
    ChangeSel([on](CharAttributes &a) { a.Underline = on; });
}

bool TAVTextBox::SelStrikeThru() const
{
    return SelHas([](const CharAttributes &a) { return a.SmallCaps; });
}

void TAVTextBox::SetSelStrikeThru(bool on)
{
    // Strike-through is how small capitals are shown, so this pair reads and sets SmallCaps.
    ChangeSel([on](CharAttributes &a) { a.SmallCaps = on; });
}

bool TAVTextBox::SelSuperscript() const
{
    return SelHas([](const CharAttributes &a) { return a.Offset == Script::Super; });
}

void TAVTextBox::SetSelSuperscript(bool on)
{
    // Turning superscript off sets the offset to Normal, whichever offset was there.
    SetSelCharOffset(on ? ScriptOffsetTwips : 0);
}

bool TAVTextBox::SelSubscript() const
{
    return SelHas([](const CharAttributes &a) { return a.Offset == Script::Sub; });
}

void TAVTextBox::SetSelSubscript(bool on)
{
    SetSelCharOffset(on ? -ScriptOffsetTwips : 0);
}

// Reports the selection's offset in twips from its superscript or subscript state; any other state
// reads as 0.
int TAVTextBox::SelCharOffset() const
{
    if (SelSuperscript())
        return ScriptOffsetTwips;
    return SelSubscript() ? -ScriptOffsetTwips : 0;
}

void TAVTextBox::SetSelCharOffset(int twips)
{
    // Only the sign counts: any positive value means superscript and any negative value subscript.
    const Script offset = twips > 0 ? Script::Super : twips < 0 ? Script::Sub : Script::Normal;
    ChangeSel([offset](CharAttributes &a) { a.Offset = offset; });
}

bool TAVTextBox::SelIgnore() const
{
    return SelHas([](const CharAttributes &a) { return a.Mark == Marking::Ignored; });
}

void TAVTextBox::SetSelIgnore(bool on)
{
    // Off sets the marking to None, whichever marking the text had. On replaces a hidden marking,
    // because the two share the colour.
    ChangeSel([on](CharAttributes &a) { a.Mark = on ? Marking::Ignored : Marking::None; });
}

bool TAVTextBox::SelHide() const
{
    return SelHas([](const CharAttributes &a) { return a.Mark == Marking::Hidden; });
}

void TAVTextBox::SetSelHide(bool on)
{
    ChangeSel([on](CharAttributes &a) { a.Mark = on ? Marking::Hidden : Marking::None; });
}

bool TAVTextBox::SelAltFont1() const
{
    return SelHas([](const CharAttributes &a) { return a.AltFont == 1; });
}

void TAVTextBox::SetSelAltFont1(bool on)
{
    // Off returns to the main font, whichever alternate font was set.
    ChangeSel([on](CharAttributes &a) { a.AltFont = on ? 1 : 0; });
}

bool TAVTextBox::SelAltFont2() const
{
    return SelHas([](const CharAttributes &a) { return a.AltFont == 2; });
}

void TAVTextBox::SetSelAltFont2(bool on)
{
    ChangeSel([on](CharAttributes &a) { a.AltFont = on ? 2 : 0; });
}

void TAVTextBox::SelPlain()
{
    // Every attribute returns to its default.
    ChangeSel([](CharAttributes &a) { a = CharAttributes(); });
}

void TAVTextBox::AlterCase(CaseChange method)
{
    // Positions, not a cursor: a cursor would move with the replaced text.
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    // The runs cover the whole document from 0, and their texts include one paragraph separator
    // per line break, so an index into text is a document position.
    const QList<TextRun> runs = FormattedTextMapping::Runs(*document(), 0, CharacterCount());
    QString text;
    for (const TextRun &run : runs)
        text += run.Text;

    // The first-letter methods act at the caret, so they get a length of 0.
    const bool atCaret = method == CaseChange::FirstToLower || method == CaseChange::FirstToUpper;
    // Example: with codes revealed in "/b1ab" and positions 3 to 5 selected, start is 0 and length
    // 2.
    const qsizetype start = CodeFreePosition(text, SelStart());
    const qsizetype length = atCaret ? 0 : CodeFreePosition(text, SelStart() + SelLength()) - start;
    // A letter's case form may be longer («ß», «SS»), so each run's ends and the selection's
    // are carried through the change to find where they stand afterwards.
    QList<qsizetype> places;
    // places holds each run's start and end as a pair, then the anchor and the caret.
    for (const TextRun &run : runs)
        places << run.Start << run.Start + run.Text.size();
    places << anchor << position;
    const QString changed
        = TextSubs::AlterCase(TextSubs::CaseMethod(int(method)), text, start, length, &places);

    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // From the last run back, so that the runs before keep their positions.
    for (qsizetype k = runs.size() - 1; k >= 0; --k) {
        const TextRun &run = runs[k];
        // Run k's changed text lies between entries 2k and 2k + 1 of the carried places.
        const QString runChanged = changed.mid(places[2 * k], places[2 * k + 1] - places[2 * k]);
        // Line breaks and unchanged runs are skipped, so they keep their formats and add nothing
        // to the undo step.
        if (run.IsLineBreak() || runChanged == run.Text)
            continue;
        cursor.setPosition(run.Start);
        cursor.setPosition(run.Start + int(run.Text.size()), QTextCursor::KeepAnchor);
        // The new text keeps the run's own format.
        cursor.insertText(runChanged, run.Format);
    }
    cursor.endEditBlock();
    // The last two places are the carried anchor and caret, so the selection keeps its direction.
    Select(int(places[places.size() - 2]), int(places.last()));
}

bool TAVTextBox::event(QEvent *e)
{
    // Ignoring the override lets application shortcuts take the attribute keys instead of the
    // editor's own bindings. Returning true keeps QTextEdit from accepting the override itself.
    if (e->type() == QEvent::ShortcutOverride && IsAttributeKey(*static_cast<QKeyEvent *>(e))) {
        e->ignore();
        return true;
    }
    return QTextEdit::event(e);
}

void TAVTextBox::keyPressEvent(QKeyEvent *e)
{
    int keyCode = e->key();
    // The owner's key-down callback sees each key first and can consume it by setting the code to
    // 0.
    if (OwnerConsumes(m_onKeyDown, *e, keyCode))
        return;
    // An ignored key goes on to the parent widget: Enter in a single-line box, and any attribute
    // key that no shortcut took.
    if ((!m_multiline && IsEnter(keyCode)) || IsAttributeKey(*e)) {
        e->ignore();
        return;
    }
    // Backspace with no modifier other than keypad removes a whole emoji; for any other character
    // the editor's own Backspace runs.
    if (keyCode == Qt::Key_Backspace && !(e->modifiers() & ~Qt::KeypadModifier)
        && RemoveEmojiBeforeCaret()) {
        e->accept();
        return;
    }
    const QString typed = e->text();
    // The key-press callback may replace a printable character. A null replacement swallows the
    // key, another character is typed in its place, and an unchanged character goes on as usual.
    if (m_onKeyPress && typed.size() == 1 && typed[0].isPrint()) {
        QChar character = typed[0];
        m_onKeyPress(character);
        if (character != typed[0]) {
            if (!character.isNull())
                insertPlainText(QString(character));
            e->accept();
            return;
        }
    }
    // The editor types what a key carries when it starts with a printable character (an
    // emoji's two halves being one) or a tab, control characters after it included.
    const char32_t first = typed.isEmpty() ? 0 : char32_t(typed.toUcs4().value(0));
    const bool typesText = QChar::isPrint(first) || first == U'\t';
    // Text that the typing rules would change is inserted already cleaned, instead of being typed
    // by the editor.
    if (typesText && !isReadOnly() && IncomingText::NeedsCleaning(typed, TypingRules())) {
        insertPlainText(IncomingText::Cleaned(typed, TypingRules()));
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TAVTextBox::keyReleaseEvent(QKeyEvent *e)
{
    int keyCode = e->key();
    if (!OwnerConsumes(m_onKeyUp, *e, keyCode))
        QTextEdit::keyReleaseEvent(e);
}

bool TAVTextBox::OwnerConsumes(const KeyHandler &handler, QKeyEvent &e, int &keyCode) const
{
    // Without a handler the code stays as it was, so only a key whose code is already 0 is
    // consumed.
    if (handler)
        handler(keyCode, e.modifiers());
    if (keyCode != 0)
        return false;
    e.accept();
    return true;
}

void TAVTextBox::inputMethodEvent(QInputMethodEvent *e)
{
    if (!IncomingText::NeedsCleaning(e->commitString(), TypingRules())) {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    // Only the committed text is cleaned; the preedit text, its attributes and the replacement
    // range pass through unchanged.
    QInputMethodEvent cleaned(e->preeditString(), e->attributes());
    cleaned.setCommitString(IncomingText::Cleaned(e->commitString(), TypingRules()),
        e->replacementStart(), e->replacementLength());
    QTextEdit::inputMethodEvent(&cleaned);
}

void TAVTextBox::mousePressEvent(QMouseEvent *e)
{
    RaiseMouse(m_onMouseDown, e->button(), *e);
    // A click is a left press followed by a left release, and m_clickPending links the two.
    m_clickPending = e->button() == Qt::LeftButton;
    QTextEdit::mousePressEvent(e);
}

void TAVTextBox::mouseMoveEvent(QMouseEvent *e)
{
    RaiseMouse(m_onMouseMove, e->buttons(), *e);
    QTextEdit::mouseMoveEvent(e);
}

void TAVTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    RaiseMouse(m_onMouseUp, e->button(), *e);
    const bool click = m_clickPending && e->button() == Qt::LeftButton;
    m_clickPending = false;
    QTextEdit::mouseReleaseEvent(e);
    // The click callback runs after the editor has handled the release, so it sees the caret and
    // selection the click left.
    if (click && m_onClick)
        m_onClick();
}

void TAVTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is no click of its own.
    m_clickPending = false;
    QTextEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && m_onDblClick)
        m_onDblClick();
}

QMimeData *TAVTextBox::createMimeDataFromSelection() const
{
    // The editor's own data fixes its list of formats, so its formats go into a new one.
    const std::unique_ptr<QMimeData> editorData(QTextEdit::createMimeDataFromSelection());
    auto *data = new QMimeData;
    // Every format the editor offered is kept, and the selection's formatted text is added as
    // UTF-8.
    for (const QString &format : editorData->formats())
        data->setData(format, editorData->data(format));
    data->setData(FormattedTextMimeType, SelTextTAV().toUtf8());
    return data;
}

bool TAVTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(FormattedTextMimeType) || QTextEdit::canInsertFromMimeData(source);
}

void TAVTextBox::insertFromMimeData(const QMimeData *source)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const IncomingText::Rules rules = PastingRules();
    // Formatted text from a box comes first, then HTML read into this box's attributes, then plain
    // text. Every path is cleaned with the pasting rules, and the whole paste is one undo step.
    if (source->hasFormat(FormattedTextMimeType)) {
        const QString formatted = QString::fromUtf8(source->data(FormattedTextMimeType));
        InsertTAV(cursor, IncomingText::Cleaned(formatted, rules));
    } else if (source->hasHtml() && !m_revealCodes && !m_cellMode) {
        // Text from elsewhere keeps only what formatted text can say, in this box's fonts.
        QTextDocument pasted;
        pasted.setHtml(source->html());
        // The pasted document's last character is its final separator, so it is left out.
        const QString formatted = m_mapping.Read(pasted, 0, pasted.characterCount() - 1);
        InsertTAV(cursor, IncomingText::Cleaned(formatted, rules));
    } else {
        // Plain text takes the current typing attributes.
        FormattedTextMapping::InsertPlain(
            cursor, IncomingText::Cleaned(source->text(), rules), InsertionFormat());
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TAVTextBox::RaiseChange() const
{
    if (m_onChange)
        m_onChange();
}

void TAVTextBox::RaiseMouse(
    const MouseHandler &handler, Qt::MouseButtons buttons, const QMouseEvent &e) const
{
    // The events arrive at the viewport inside the frame; the owner gets the box's coordinates.
    if (handler)
        handler(buttons, e.modifiers(), viewport()->mapToParent(e.position().toPoint()));
}

// Example: an empty box has a document count of 1, so this returns 0.
int TAVTextBox::CharacterCount() const
{
    // The document's count includes the separator after its last line.
    return document()->characterCount() - 1;
}

void TAVTextBox::Select(int anchor, int position)
{
    const int last = CharacterCount();
    anchor = std::clamp(anchor, 0, last);
    position = std::clamp(position, 0, last);
    // Half a character can be neither selected nor typed before: a selection takes in the
    // whole character, a caret goes before it.
    const int start = std::min(anchor, position);
    // Example: with a surrogate pair at positions 4 and 5, Select(5, 5) puts the caret at 4, and
    // Select(2, 5) selects 2 to 6. A backward selection keeps its direction.
    const int wholeStart = start - int(SplitsPair(start));
    const int end = std::max(anchor, position);
    const int wholeEnd = anchor == position ? wholeStart : end + int(SplitsPair(end));
    const bool forward = anchor <= position;
    anchor = forward ? wholeStart : wholeEnd;
    position = forward ? wholeEnd : wholeStart;
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool TAVTextBox::SplitsPair(int position) const
{
    const QTextDocument &text = *document();
    // True only strictly inside the text, where a low surrogate follows a high one.
    return position > 0 && position < CharacterCount()
        && text.characterAt(position).isLowSurrogate()
        && text.characterAt(position - 1).isHighSurrogate();
}

bool TAVTextBox::RemoveEmojiBeforeCaret()
{
    QTextCursor cursor = textCursor();
    // Returning false here, with a selection, in a read-only box or at the start of a line, leaves
    // the key to the default Backspace.
    if (isReadOnly() || cursor.hasSelection() || cursor.positionInBlock() == 0)
        return false;
    const QString line = cursor.block().text();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    characters.setPosition(cursor.positionInBlock());
    // The previous grapheme boundary within the line is the start of the character before the
    // caret; -1 means there is none.
    const qsizetype start = characters.toPreviousBoundary();
    if (start < 0
        || !IsEmojiSequence(QStringView(line).mid(start, cursor.positionInBlock() - start)))
        return false;
    // The anchor stays at the caret and the selection reaches back to the character's start, so
    // the whole cluster goes in one step.
    cursor.setPosition(cursor.block().position() + int(start), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

IncomingText::Rules TAVTextBox::TypingRules() const
{
    // Line breaks are typed with Enter, never as characters a key carries.
    return { !m_cellMode, false };
}

IncomingText::Rules TAVTextBox::PastingRules() const
{
    // Pasting differs from typing only in its second rule, which is set just for a multi-line box
    // outside cell mode.
    return { !m_cellMode, m_multiline && !m_cellMode };
}

QTextCharFormat TAVTextBox::InsertionFormat() const
{
    // With codes hidden, the typing format passes through CharAttributes, so only what formatted
    // text can say is carried into new text.
    return m_revealCodes ? QTextCharFormat()
                         : m_mapping.FormatOf(m_mapping.AttributesOf(currentCharFormat()));
}

QString TAVTextBox::ReadTAV(int from, int to) const
{
    // Revealed codes are characters and are read as they stand, with CR LF line breaks.
    if (m_revealCodes)
        return FormattedTextMapping::Plain(*document(), from, to, FormattedTextMapping::LineBreak);
    return m_mapping.Read(*document(), from, to);
}

void TAVTextBox::InsertTAV(QTextCursor &cursor, const QString &text)
{
    // Parsing starts from plain attributes, whatever the format at the cursor.
    if (m_revealCodes)
        FormattedTextMapping::InsertPlain(cursor, text, QTextCharFormat());
    else
        m_mapping.Insert(cursor, text, CharAttributes());
}

bool TAVTextBox::SelHas(const std::function<bool(const CharAttributes &)> &test) const
{
    // With codes revealed no text has formats to test, so every attribute reads as off.
    if (m_revealCodes)
        return false;
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return test(m_mapping.AttributesOf(currentCharFormat()));
    // Line breaks are skipped, so a selection that holds only line breaks reads as false.
    bool any = false;
    for (const TextRun &run :
        FormattedTextMapping::Runs(*document(), cursor.selectionStart(), cursor.selectionEnd())) {
        if (run.IsLineBreak())
            continue;
        if (!test(m_mapping.AttributesOf(run.Format)))
            return false;
        any = true;
    }
    return any;
}

void TAVTextBox::ChangeSel(const std::function<void(CharAttributes &)> &change)
{
    // With codes revealed, attribute changes do nothing.
    if (m_revealCodes)
        return;
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection()) {
        CharAttributes attributes = m_mapping.AttributesOf(currentCharFormat());
        change(attributes);
        setCurrentCharFormat(m_mapping.FormatOf(attributes));
        return;
    }
    // A separate cursor changes the formats and leaves the user's selection in place; the edit
    // block makes the change one undo step.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const TextRun &run : FormattedTextMapping::Runs(
             *document(), selection.selectionStart(), selection.selectionEnd())) {
        if (run.IsLineBreak())
            continue;
        CharAttributes attributes = m_mapping.AttributesOf(run.Format);
        change(attributes);
        cursor.setPosition(run.Start);
        cursor.setPosition(run.Start + int(run.Text.size()), QTextCursor::KeepAnchor);
        cursor.setCharFormat(m_mapping.FormatOf(attributes));
    }
    cursor.endEditBlock();
}

void TAVTextBox::Rewrite(const std::function<void()> &switchOver)
{
    // The order matters: the content and selection are read in the old state, switchOver changes
    // the state, and the content is written back in the new one.
    const QString content = TextTAV();
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    switchOver();
    ReplaceContent([this, &content](QTextCursor &cursor) { InsertTAV(cursor, content); });
    // Revealing the codes lengthens the text; the old selection is then only near its place.
    Select(anchor, position);
}

void TAVTextBox::ReplaceContent(const std::function<void(QTextCursor &)> &write)
{
    // The old value comes back on return, so the textChanged signals this write raises do not
    // reach the change callback.
    const QScopedValueRollback<bool> silent(m_silent, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Clears the block format left at the start, so the new content does not inherit it.
    cursor.setBlockCharFormat(QTextCharFormat());
    write(cursor);
    cursor.endEditBlock();
    // What a caller puts in is where editing starts, not a step to undo.
    document()->clearUndoRedoStacks();
    // The caret goes to the start of the document.
    setTextCursor(QTextCursor(document()));
}

} // namespace tav
