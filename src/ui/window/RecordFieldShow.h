#pragma once

#include <QtGlobal>

namespace tav {

class TAVGrid;

// Takes a grid to a record with the caret in the column of one of its fields (numbered as the
// record layer numbers them, Main = 1), or in the first column when that one is hidden.
class RecordFieldShow
{
public:
    static void Show(TAVGrid &grid, qint32 record, int field);
};

} // namespace tav
