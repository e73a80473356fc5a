#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Key presses sent straight to a widget, as the keys a user types reach the focus widget;
// an ignored press goes on to the widget's parents. Shortcuts are not looked up.
void PressKey(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One press for each character, carrying that character (both halves of a surrogate pair).
void TypeText(QWidget &widget, const QString &text);
