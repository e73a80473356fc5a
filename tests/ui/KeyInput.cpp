/*
 * Builds key events and delivers them with QApplication::sendEvent straight to the given widget,
 * so focus and shortcut lookup play no part. PressKey derives the typed text from the key and its
 * modifiers. TypeText sends one press for each character or surrogate pair. Both go through
 * SendPress, which follows every press with the matching release.
 */
#include "ui/KeyInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

void SendPress(QWidget &widget, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

void PressKey(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Only plain and shifted keys type a character.
    QString text;
    // Qt's letter keys carry upper-case codes, so without Shift the text is lowered: Key_A (0x41)
    // types "a". Digits and punctuation are not changed by Shift.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key == Qt::Key_Return)
            text = QStringLiteral("\r");
        else if (key == Qt::Key_Tab)
            text = QStringLiteral("\t");
        else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
            text = modifiers & Qt::ShiftModifier ? QString(QChar(key))
                                                 : QString(QChar(key)).toLower();
    }
    SendPress(widget, key, modifiers, text);
}

void TypeText(QWidget &widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range is one key carrying both halves.
        const qsizetype length
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
        const QChar upper = text[i].toUpper();
        // The key code comes from the upper-case form: 'a' gives Key_A, while 'é' and a surrogate
        // pair give Key_unknown, and the text still carries the character.
        const int key = upper.unicode() < 0x7F ? int(upper.unicode()) : int(Qt::Key_unknown);
        SendPress(widget, key, Qt::NoModifier, text.mid(i, length));
        // Together with the loop's increment, this steps past the low half of a pair.
        i += length - 1;
    }
}
