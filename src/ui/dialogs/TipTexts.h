#pragma once

#include <QStringList>

namespace tav {

// The tips of the Tip of the Day dialog, about this program's own ways of working.
class TipTexts
{
public:
    static const QStringList &All();
    // The number of the tip after the one numbered last, wrapping round at the end. Tips
    // are numbered from 1, so that 0 is "none shown yet".
    static int Next(int last);
    static QString Text(int number);
};

} // namespace tav
