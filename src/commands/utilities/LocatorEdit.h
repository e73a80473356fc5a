#pragma once

#include "text/Locators.h"

#include <QString>

namespace tav {

class IndexSession;

// Rewrites the locator of a Page through its parts, with the separators the index uses for
// data entry: the page tools parse a page, change a part and form it again.
class LocatorEdit
{
public:
    // A parser set up as the index's entry locators are. It is a copy: writing a record
    // makes its page key with the shared one, which must not lose the parts read here.
    static Locators ForIndex(IndexSession &session);
    // A Page whose first four characters, lower-cased, are "see " (also "see also ").
    static bool IsCrossReference(const QString &page);
    // Pages the locator tools leave alone: empty ones and cross-references.
    static bool HoldsLocator(const QString &page);
    // The value of the digits text starts with, as a page's first digits are read; 0 when
    // there are none.
    static int NumberAtStart(const QString &text);
    // The number a volume or chapter part stands for («2», «/b13/b0»): its leading digits
    // with format codes and surrounding spaces left out; 0 when it has none.
    static int PartValue(const QString &part);
};

} // namespace tav
