#pragma once

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// The commands that gather the records of an entry or a heading as a run of neighbours in
// the view cannot work while headings are sorted by page: the locators then split a
// heading's records, so they need not be next to each other.
class SortByPageRefusal
{
public:
    // True, with a notice naming the command ("Select Entry"), while headings are sorted by
    // page.
    static bool Refused(IndexSession &session, Interaction &ui, const QString &commandName);
};

} // namespace tav
