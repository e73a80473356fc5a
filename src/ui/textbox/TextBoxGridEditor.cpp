/*
 * Wraps one rich edit box as the grid's cell editor. The constructor sets the box up hidden,
 * without scroll bars and in cell mode, and routes its change and key events to the listener and
 * key preview this object holds. Every other method hands straight through to the box. Both
 * handlers capture this, so the destructor unhooks them from a box the parent widget still owns.
 */
#include "ui/textbox/TextBoxGridEditor.h"

#include "ui/textbox/TAVTextBox.h"

namespace tav {

TextBoxGridEditor::TextBoxGridEditor(QWidget *parent)
    : m_box(new TAVTextBox(parent))
{
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box stays hidden until SetVisible(true) is called.
    m_box->hide();
    m_box->SetCellMode(true);
    // The listener is checked on each change because it may be set after construction, or never.
    m_box->SetChangeHandler([this] {
        if (m_listener)
            m_listener->EditorChanged();
    });
    m_box->SetKeyDownHandler([this](int &keyCode, Qt::KeyboardModifiers shift) {
        if (keyCode == 0)
            return;
        // The code is copied so the preview may rewrite key and modifiers, and the listener then
        // sees the rewritten values. The box itself gets either its own code back untouched or
        // zero. A preview that returns true keeps the listener from seeing the key at all, and
        // zero tells the box the key was taken.
        int key = keyCode;
        Qt::KeyboardModifiers modifiers = shift;
        if ((m_keyPreview && m_keyPreview(key, modifiers))
            || (m_listener && m_listener->EditorKeyDown(key, modifiers)))
            keyCode = 0;
    });
}

TextBoxGridEditor::~TextBoxGridEditor()
{
    // The handlers point here; a box outliving this object (its parent owns it) must not call
    // them.
    if (m_box) {
        // m_box is a QPointer, so once the parent has destroyed the box it is null and nothing is
        // unhooked.
        m_box->SetChangeHandler({});
        m_box->SetKeyDownHandler({});
    }
}

TAVTextBox &TextBoxGridEditor::Box()
{
    return *m_box;
}

QString TextBoxGridEditor::Text() const
{
    return m_box->Text();
}

QString TextBoxGridEditor::TextTAV() const
{
    return m_box->TextTAV();
}

void TextBoxGridEditor::SetTextTAV(const QString &text)
{
    m_box->SetTextTAV(text);
}

int TextBoxGridEditor::SelStart() const
{
    return m_box->SelStart();
}

void TextBoxGridEditor::SetSelStart(int start)
{
    m_box->SetSelStart(start);
}

int TextBoxGridEditor::SelLength() const
{
    return m_box->SelLength();
}

void TextBoxGridEditor::SetSelLength(int length)
{
    m_box->SetSelLength(length);
}

void TextBoxGridEditor::SelPlain()
{
    m_box->SelPlain();
}

bool TextBoxGridEditor::Multiline() const
{
    return m_box->Multiline();
}

void TextBoxGridEditor::SetMultiline(bool multiline)
{
    m_box->SetMultiline(multiline);
}

void TextBoxGridEditor::SetFontName(const QString &name)
{
    m_box->SetFontName(name);
}

void TextBoxGridEditor::SetAltFont1(const QString &name)
{
    m_box->SetAltFont1(name);
}

void TextBoxGridEditor::SetAltFont2(const QString &name)
{
    m_box->SetAltFont2(name);
}

void TextBoxGridEditor::SetFontSize(int points)
{
    m_box->SetFontSize(points);
}

void TextBoxGridEditor::SetGeometry(const QRect &rect)
{
    m_box->setGeometry(rect);
}

bool TextBoxGridEditor::Visible() const
{
    // This uses isHidden rather than isVisible, so it is true after SetVisible(true) even while
    // the parent is not on screen.
    return !m_box->isHidden();
}

void TextBoxGridEditor::SetVisible(bool visible)
{
    m_box->setVisible(visible);
}

void TextBoxGridEditor::SetEnabled(bool enabled)
{
    m_box->setEnabled(enabled);
}

void TextBoxGridEditor::SetBorderStyle(bool border)
{
    m_box->SetBorderStyle(border);
}

void TextBoxGridEditor::Clear()
{
    m_box->Clear();
}

void TextBoxGridEditor::SetFocus()
{
    m_box->setFocus();
}

} // namespace tav
