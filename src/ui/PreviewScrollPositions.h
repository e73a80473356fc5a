#pragma once

namespace tav {

// The preview's scroll bar. Proportional, it runs over the sorted records and rests on the
// position of the record the window starts at; otherwise it has seven positions and rests
// at the first one while the window starts at the first record, at the last one while it
// starts at the last record, and in the middle in between. A new value asks for a scroll
// relative to the resting one: a step of one is a line, of two or more a page (proportional:
// exactly two), the ends of the seven positions are the top and the bottom, and any other
// proportional value is a jump to that record.
class PreviewScrollPositions
{
public:
    enum class Action { None, LineForward, LineBack, PageForward, PageBack, Top, Bottom, Jump };

    struct Bar
    {
        int Minimum = 0;
        int Maximum = 0;
        int SingleStep = 1;
        int PageStep = 2;
        int Value = 0;
    };

    static constexpr int First = 1;
    static constexpr int Middle = 4;
    static constexpr int Last = 7;

    // The bar after the window was filled.
    static Bar Resting(bool proportional, int recordCount, int startPosition, bool atFirstRecord,
        bool atLastRecord);
    static Action ActionFor(bool proportional, int resting, int value);
};

} // namespace tav
