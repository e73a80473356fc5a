/*
 * Implements the pop-up list of view modes. Each item keeps its mode in Qt::UserRole, with Cancel
 * holding NoMode. A click and Enter both lead to Choose, which closes the list first and then
 * emits ModeChosen only for a real mode.
 */
#include "ui/window/ViewModeList.h"

#include "shell/ViewModes.h"

#include <QKeyEvent>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int NoMode = -1;

} // namespace

ViewModeList::ViewModeList(QWidget *parent)
    : QListWidget(parent)
{
    // As a Qt::Popup window the list closes by itself on a click outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const std::pair<QString, int> entries[] = {
        { u"As Entered"_s, ViewModes::AsEntered },
        { u"Grouped"_s, ViewModes::Grouped },
        { u"Page Ordered"_s, ViewModes::PageOrdered },
        { u"Sorted"_s, ViewModes::Sorted },
        { u"Cancel"_s, NoMode },
    };
    for (const auto &[caption, mode] : entries) {
        auto *item = new QListWidgetItem(caption, this);
        item->setData(Qt::UserRole, mode);
    }
    connect(this, &QListWidget::itemClicked, this, &ViewModeList::Choose);
}

void ViewModeList::Open(const QPoint &bottomLeft, int minimumWidth)
{
    setCurrentRow(0);
    const int width = qMax(minimumWidth, sizeHintForColumn(0) + 2 * frameWidth());
    // Height fits every row with no scrolling. For example, 20-pixel rows, 5 items and a 1-pixel
    // frame give 102, so the list's top goes 102 pixels above bottomLeft.
    const int height = sizeHintForRow(0) * count() + 2 * frameWidth();
    setGeometry(bottomLeft.x(), bottomLeft.y() - height, width, height);
    show();
    setFocus();
}

void ViewModeList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Choose(currentItem());
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QListWidget::keyPressEvent(event);
        break;
    }
}

void ViewModeList::Choose(const QListWidgetItem *item)
{
    close();
    // A null item, such as Enter with nothing current, is treated like Cancel.
    const int mode = item ? item->data(Qt::UserRole).toInt() : NoMode;
    if (mode != NoMode)
        Q_EMIT ModeChosen(mode);
}

} // namespace tav
