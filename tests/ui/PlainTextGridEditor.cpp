/*
 * Wraps a QTextEdit, created on the given parent, so the grid can drive it through the GridEditor
 * interface. The box is set to plain text with no scroll bars, and every text change is passed on
 * to the listener. Key presses go first to the listener's EditorKeyDown and are swallowed when it
 * returns true. Selection setters clamp positions into the text's length.
 */
#include "PlainTextGridEditor.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace tav::test {

PlainTextGridEditor::PlainTextGridEditor(QWidget *parent)
    : m_box(new QTextEdit(parent))
{
    m_box->setAcceptRichText(false);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->installEventFilter(this);
    // The lambda uses this editor as its context, so it stops once the editor is disconnected or
    // destroyed. The listener may still be null before SetListener, hence the check.
    QObject::connect(m_box, &QTextEdit::textChanged, this, [this] {
        if (m_listener)
            m_listener->EditorChanged();
    });
}

PlainTextGridEditor::~PlainTextGridEditor()
{
    // The box sends events while it is torn down; none of them may reach this half-gone filter.
    if (m_box) {
        // m_box is a QPointer, so if the parent has already destroyed the box it reads null and
        // nothing is deleted twice.
        m_box->removeEventFilter(this);
        QObject::disconnect(m_box, nullptr, this, nullptr);
        delete m_box;
    }
}

int PlainTextGridEditor::SelStart() const
{
    return m_box->textCursor().selectionStart();
}

void PlainTextGridEditor::SetSelStart(int start)
{
    QTextCursor cursor = m_box->textCursor();
    // Setting a position without KeepAnchor collapses any selection. For example, start 12 in a
    // 5-character text lands at 5.
    cursor.setPosition(std::clamp(start, 0, static_cast<int>(Text().size())));
    m_box->setTextCursor(cursor);
}

int PlainTextGridEditor::SelLength() const
{
    const QTextCursor cursor = m_box->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void PlainTextGridEditor::SetSelLength(int length)
{
    QTextCursor cursor = m_box->textCursor();
    // The selection is re-anchored at its start and extended by length, clamped to the text. For
    // example, start 2 and length 3 select positions 2 to 5. A negative length extends backwards
    // but stops at 0.
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(
        std::clamp(start + length, 0, static_cast<int>(Text().size())), QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
}

void PlainTextGridEditor::SetFontName(const QString &name)
{
    QFont font = m_box->font();
    font.setFamily(name);
    m_box->setFont(font);
}

void PlainTextGridEditor::SetFontSize(int points)
{
    QFont font = m_box->font();
    font.setPointSize(points);
    m_box->setFont(font);
}

void PlainTextGridEditor::SetBorderStyle(bool border)
{
    m_box->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool PlainTextGridEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The type is looked at first: a box being destroyed by its parent is no text box any more.
    if (event->type() == QEvent::KeyPress && watched == m_box && m_listener) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // When the listener returns false, the event falls through to the base filter and so still
        // reaches the box.
        if (m_listener->EditorKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tav::test
