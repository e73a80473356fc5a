#pragma once

#include <QString>
#include <QtGlobal>

namespace tav {

class IndexData;
class Locators;

// Go to Locator: the first record of a view whose first page has a given value, in a given
// chapter and volume where those are asked for.
class GotoLocator
{
public:
    struct Wanted
    {
        QString page;
        QString chapter;
        QString volume;
    };

    // The record number, 0 when no record of the view matches. Moves the view's cursor.
    static qint32 Find(IndexData &view, Locators &locators, const Wanted &wanted);
};

} // namespace tav
