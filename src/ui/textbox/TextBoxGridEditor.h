#pragma once

#include "ui/grid/GridEditor.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace tav {

class TAVTextBox;

// The data-entry grid's edit box: the program's rich edit box, so a cell is typed with its
// formatting visible, reporting its changes and keys to the grid that placed it. What comes
// into it is fit for a cell: one line, no tabs.
class TextBoxGridEditor : public GridEditor
{
public:
    // The box is made as a child of parent (the grid's viewport), which owns it.
    explicit TextBoxGridEditor(QWidget *parent);
    ~TextBoxGridEditor() override;
    TextBoxGridEditor(const TextBoxGridEditor &) = delete;
    TextBoxGridEditor &operator=(const TextBoxGridEditor &) = delete;

    TAVTextBox &Box();

    // The box's owner looks at each key before the grid does: true when it took the key; it
    // may also change the key and modifiers the grid then gets.
    using KeyPreview = std::function<bool(int &key, Qt::KeyboardModifiers &modifiers)>;
    void SetKeyPreview(KeyPreview preview) { m_keyPreview = std::move(preview); }

    void SetListener(GridEditorListener *listener) override { m_listener = listener; }
    QString Text() const override;
    QString TextTAV() const override;
    void SetTextTAV(const QString &text) override;
    int SelStart() const override;
    void SetSelStart(int start) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    void SelPlain() override;
    bool Multiline() const override;
    void SetMultiline(bool multiline) override;
    void SetFontName(const QString &name) override;
    void SetAltFont1(const QString &name) override;
    void SetAltFont2(const QString &name) override;
    void SetFontSize(int points) override;
    void SetGeometry(const QRect &rect) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetBorderStyle(bool border) override;
    void Clear() override;
    void SetFocus() override;

private:
    QPointer<TAVTextBox> m_box;
    GridEditorListener *m_listener = nullptr;
    KeyPreview m_keyPreview;
};

} // namespace tav
