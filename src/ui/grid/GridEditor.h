#pragma once

#include <QString>
#include <Qt>

class QRect;

namespace tav {

// What an edit box reports to the grid that placed it over a cell.
class GridEditorListener
{
public:
    virtual ~GridEditorListener() = default;
    // The text in the box changed, by typing or by a program.
    virtual void EditorChanged() = 0;
    // A key went down in the box; true when the grid took it, and the box must not see it.
    virtual bool EditorKeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
};

// The edit box a grid opens over a cell for typing with formatting. The grid uses only these
// members, so any box that offers them can serve: the rich edit box of the program, or a plain
// one. The box is a child of the grid's viewport; geometry is in the viewport's coordinates.
class GridEditor
{
public:
    virtual ~GridEditor() = default;

    virtual void SetListener(GridEditorListener *listener) = 0;

    // The text without formatting codes, and as formatted text.
    virtual QString Text() const = 0;
    virtual QString TextTAV() const = 0;
    virtual void SetTextTAV(const QString &text) = 0;
    // Selection in visible characters from 0; an empty selection is the caret.
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int start) = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    // Clears every formatting attribute of the selection or of the caret.
    virtual void SelPlain() = 0;
    virtual bool Multiline() const = 0;
    virtual void SetMultiline(bool multiline) = 0;

    virtual void SetFontName(const QString &name) = 0;
    virtual void SetAltFont1(const QString &name) = 0;
    virtual void SetAltFont2(const QString &name) = 0;
    virtual void SetFontSize(int points) = 0;

    virtual void SetGeometry(const QRect &rect) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetBorderStyle(bool border) = 0;
    virtual void Clear() = 0;
    virtual void SetFocus() = 0;
};

} // namespace tav
