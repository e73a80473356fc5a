/*
 * Declares a QObject-based GridEditor that forwards nearly every call straight to a QTextEdit it
 * holds. The listener is kept as a raw pointer and is reached only from the event filter and the
 * text-change handler. Alternate fonts and SelPlain are accepted and ignored.
 */
#pragma once

#include "ui/grid/GridEditor.h"

#include <QObject>
#include <QPointer>
#include <QTextEdit>

namespace tav::test {

// A grid's edit box over a plain text box: formatted text goes in and out unchanged, so tests
// see exactly what the grid stores.
class PlainTextGridEditor : public QObject, public GridEditor
{
public:
    explicit PlainTextGridEditor(QWidget *parent);
    ~PlainTextGridEditor() override;

    // Gives tests direct access to the widget. It dereferences m_box, so it needs the box not to
    // have been destroyed by its parent.
    QTextEdit &Box() { return *m_box; }

    void SetListener(GridEditorListener *listener) override { m_listener = listener; }
    QString Text() const override { return m_box->toPlainText(); }
    QString TextTAV() const override { return m_box->toPlainText(); }
    void SetTextTAV(const QString &text) override { m_box->setPlainText(text); }
    int SelStart() const override;
    void SetSelStart(int start) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    // Plain text carries no formatting to clear.
    void SelPlain() override { }
    bool Multiline() const override { return m_multiline; }
    // Only stored and reported back; the box itself is not changed by it.
    void SetMultiline(bool multiline) override { m_multiline = multiline; }
    void SetFontName(const QString &name) override;
    void SetAltFont1(const QString &) override { }
    void SetAltFont2(const QString &) override { }
    void SetFontSize(int points) override;
    void SetGeometry(const QRect &rect) override { m_box->setGeometry(rect); }
    // isHidden reports only the box's own hidden flag, so a box inside a hidden parent still
    // counts as visible here.
    bool Visible() const override { return !m_box->isHidden(); }
    void SetVisible(bool visible) override { m_box->setVisible(visible); }
    void SetEnabled(bool enabled) override { m_box->setEnabled(enabled); }
    void SetBorderStyle(bool border) override;
    void Clear() override { m_box->clear(); }
    void SetFocus() override { m_box->setFocus(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A QPointer, so it becomes null if the parent widget destroys the box first; the destructor
    // depends on that.
    QPointer<QTextEdit> m_box;
    // Not owned. It is null until SetListener is called, and both users check it before each call.
    GridEditorListener *m_listener = nullptr;
    bool m_multiline = false;
};

} // namespace tav::test
