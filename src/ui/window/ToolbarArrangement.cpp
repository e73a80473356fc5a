#include "ui/window/ToolbarArrangement.h"

#include <algorithm>

namespace tav {

namespace {

// A toolbar pushed off the right edge goes this much lower, into the row below, from where
// the packing moves it to the start of a new row.
constexpr int OffEdgeDrop = 3;

// The passes settle quickly for any real layout; the bound only guards against sizes no
// toolbar has (negative heights) keeping the packing busy for ever.
constexpr int MaxPasses = 1000;

using Order = QList<ToolbarPlacement *>;

void SortByRow(Order &order)
{
    std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) {
        return a->Top != b->Top ? a->Top < b->Top : a->Left < b->Left;
    });
}

// A toolbar that starts inside the height of an earlier row drops directly below that row;
// the rows after it move down to make room.
void DropIntoRowBelow(Order &order)
{
    for (qsizetype a = 0; a < order.size(); ++a) {
        const ToolbarPlacement &upper = *order[a];
        for (qsizetype b = a + 1; b < order.size(); ++b) {
            ToolbarPlacement &lower = *order[b];
            if (!(upper.Top < lower.Top && lower.Top < upper.Bottom()))
                continue;
            for (qsizetype later = b + 1; later < order.size(); ++later) {
                if (order[later]->Top != upper.Top)
                    order[later]->Top += lower.Height;
            }
            lower.Top = upper.Bottom();
        }
    }
    SortByRow(order);
}

// Pushes the last toolbar that overlaps its left neighbour on the same row to the end of
// that neighbour; one per pass, so the next pass sees the row in its new order.
void SeparateOneOverlap(const Order &order)
{
    for (qsizetype i = order.size() - 1; i >= 1; --i) {
        const ToolbarPlacement &previous = *order[i - 1];
        ToolbarPlacement &toolbar = *order[i];
        if (toolbar.Top == previous.Top && previous.Left <= toolbar.Left
            && toolbar.Left < previous.Right()) {
            toolbar.Left = previous.Right();
            return;
        }
    }
}

// A row is as high as its tallest toolbar; a row that starts below the end of the row
// above it moves up, with every row after it.
void CloseGapsBetweenRows(const Order &order)
{
    auto rowBottom = [&order](int top) {
        int bottom = top;
        for (const ToolbarPlacement *toolbar : order) {
            if (toolbar->Top == top)
                bottom = std::max(bottom, toolbar->Bottom());
        }
        return bottom;
    };
    for (qsizetype i = order.size() - 1; i >= 1; --i) {
        const int top = order[i]->Top;
        const int previousTop = order[i - 1]->Top;
        if (top == previousTop)
            continue;
        const int gap = top - rowBottom(previousTop);
        if (gap <= 0)
            continue;
        for (qsizetype later = i; later < order.size(); ++later)
            order[later]->Top -= gap;
    }
}

} // namespace

void ToolbarArrangement::Arrange(QList<ToolbarPlacement> &toolbars, int areaWidth)
{
    if (std::none_of(toolbars.cbegin(), toolbars.cend(), [](const auto &t) { return t.Shown; }))
        return;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        if (!ArrangePass(toolbars, areaWidth))
            return;
    }
}

int ToolbarArrangement::AreaHeight(const QList<ToolbarPlacement> &toolbars)
{
    int height = 0;
    for (const ToolbarPlacement &toolbar : toolbars) {
        if (toolbar.Shown)
            height = std::max(height, toolbar.Bottom());
    }
    return height;
}

bool ToolbarArrangement::ArrangePass(QList<ToolbarPlacement> &toolbars, int areaWidth)
{
    const QList<ToolbarPlacement> before = toolbars;
    Order order;
    for (ToolbarPlacement &toolbar : toolbars) {
        toolbar.Left = std::max(toolbar.Left, 0);
        if (!toolbar.Shown)
            continue;
        // A toolbar already at the left end stays: moving it could not make it fit.
        if (toolbar.Left > 0 && toolbar.Left >= areaWidth) {
            toolbar.Left = 0;
            toolbar.Top += OffEdgeDrop;
        }
        order.append(&toolbar);
    }
    SortByRow(order);

    // The first row starts at the top of the area, also when a stored position put it above.
    const int firstTop = order.first()->Top;
    for (ToolbarPlacement *toolbar : std::as_const(order))
        toolbar->Top -= firstTop;

    DropIntoRowBelow(order);
    SeparateOneOverlap(order);
    CloseGapsBetweenRows(order);
    return toolbars != before;
}

} // namespace tav
