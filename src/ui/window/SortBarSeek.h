#pragma once

#include <QChar>
#include <QString>

namespace tav {

class IndexData;
class Interaction;

// The sort bar's buttons: the first entry, in sorted order, whose heading sorts at or after
// the letter, found among the sorted records and looked up in the grid's view.
class SortBarSeek
{
public:
    // The view's bookmark of that record; empty, after a beep and a notice, when there is no
    // such entry or the view's group or filter leaves it out.
    static QString Find(QChar letter, IndexData &sorted, IndexData &view, Interaction &ui);
};

} // namespace tav
