/*
 * Copies the setting onto a Qt scroll bar, setting the range before the value so the value lands
 * inside it.
 */
#include "ui/common/ScrollBarSetting.h"

#include <QScrollBar>

namespace tav {

void ScrollBarSetting::ApplyTo(QScrollBar &bar) const
{
    bar.setRange(Minimum, Maximum);
    bar.setSingleStep(SingleStep);
    bar.setPageStep(PageStep);
    bar.setValue(Value);
}

} // namespace tav
