#pragma once

class QScrollBar;

namespace tav {

// The range, steps and value a scroll bar is set up with.
struct ScrollBarSetting
{
    int Minimum = 0;
    int Maximum = 0;
    int SingleStep = 1;
    int PageStep = 2;
    int Value = 0;

    void ApplyTo(QScrollBar &bar) const;

    friend bool operator==(const ScrollBarSetting &, const ScrollBarSetting &) = default;
};

} // namespace tav
