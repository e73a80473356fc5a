#include "commands/utilities/LocatorEdit.h"

#include "shell/IndexSession.h"
#include "text/SortCodes.h"

namespace tav {

Locators LocatorEdit::ForIndex(IndexSession &session)
{
    return session.SortingRules().EntryLocators();
}

bool LocatorEdit::IsCrossReference(const QString &page)
{
    return page.left(4).toLower() == QStringLiteral("see ");
}

bool LocatorEdit::HoldsLocator(const QString &page)
{
    return !page.isEmpty() && !IsCrossReference(page);
}

int LocatorEdit::NumberAtStart(const QString &text)
{
    // Read as the first page of a locator is, so that a part counts as its page would.
    Locators reader;
    reader.SetPage1(text);
    return reader.Page1Val();
}

int LocatorEdit::PartValue(const QString &part)
{
    return NumberAtStart(SortCodes::RemoveFormatCodes(part).trimmed());
}

} // namespace tav
