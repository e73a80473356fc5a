/*
 * Turns a FormatChange kind into a call on a TAVTextBox's selection members. Apply toggles one of
 * ten attributes, clears all of them for Plain, or otherwise changes the letters' case. SwitchOn
 * only switches an attribute on and ignores the other kinds.
 */
#include "ui/textbox/TextBoxFormatting.h"

#include "ui/textbox/TAVTextBox.h"

namespace tav {

namespace {

using Kind = FormatChange::Kind;

// The box's reading and writing of one attribute.
struct AttributeAccess
{
    // Member-function pointers, invoked on a box with the .* operator.
    bool (TAVTextBox::*get)() const;
    void (TAVTextBox::*set)(bool);
};

// Fills access and returns true for the ten attribute kinds; for Plain, case changes and any other
// kind, returns false and leaves access unchanged.
bool AccessOf(Kind kind, AttributeAccess &access)
{
    switch (kind) {
    case Kind::Bold:
        access = { &TAVTextBox::SelBold, &TAVTextBox::SetSelBold };
        return true;
    case Kind::Italic:
        access = { &TAVTextBox::SelItalic, &TAVTextBox::SetSelItalic };
        return true;
    case Kind::Underline:
        access = { &TAVTextBox::SelUnderline, &TAVTextBox::SetSelUnderline };
        return true;
    case Kind::Superscript:
        access = { &TAVTextBox::SelSuperscript, &TAVTextBox::SetSelSuperscript };
        return true;
    case Kind::Subscript:
        access = { &TAVTextBox::SelSubscript, &TAVTextBox::SetSelSubscript };
        return true;
    case Kind::SmallCaps:
        // The box shows small capitals struck through.
        access = { &TAVTextBox::SelStrikeThru, &TAVTextBox::SetSelStrikeThru };
        return true;
    case Kind::AltFont1:
        access = { &TAVTextBox::SelAltFont1, &TAVTextBox::SetSelAltFont1 };
        return true;
    case Kind::AltFont2:
        access = { &TAVTextBox::SelAltFont2, &TAVTextBox::SetSelAltFont2 };
        return true;
    case Kind::IgnoreText:
        access = { &TAVTextBox::SelIgnore, &TAVTextBox::SetSelIgnore };
        return true;
    case Kind::HideText:
        access = { &TAVTextBox::SelHide, &TAVTextBox::SetSelHide };
        return true;
    default:
        return false;
    }
}

// Any kind not listed here maps to FirstToUpper; Apply calls this only after the attribute and
// Plain checks have failed.
TAVTextBox::CaseChange CaseChangeOf(Kind kind)
{
    switch (kind) {
    case Kind::Lowercase:
        return TAVTextBox::CaseChange::Lowercase;
    case Kind::Uppercase:
        return TAVTextBox::CaseChange::Uppercase;
    case Kind::ChangeCase:
        return TAVTextBox::CaseChange::ChangeCase;
    case Kind::TitleCase:
        return TAVTextBox::CaseChange::TitleCase;
    case Kind::FirstLetterLower:
        return TAVTextBox::CaseChange::FirstToLower;
    default:
        return TAVTextBox::CaseChange::FirstToUpper;
    }
}

} // namespace

void TextBoxFormatting::Apply(TAVTextBox &box, FormatChange::Kind kind)
{
    AttributeAccess access {};
    // Writes the opposite of what the getter reads. The getter gives false for a mixed selection,
    // so a half-bold selection becomes bold throughout rather than plain.
    if (AccessOf(kind, access))
        (box.*access.set)(!(box.*access.get)());
    else if (kind == Kind::Plain)
        box.SelPlain();
    else
        box.AlterCase(CaseChangeOf(kind));
}

void TextBoxFormatting::SwitchOn(TAVTextBox &box, FormatChange::Kind kind)
{
    AttributeAccess access {};
    // Always writes true, so running it twice leaves the attribute on; Plain and case kinds do
    // nothing here.
    if (AccessOf(kind, access))
        (box.*access.set)(true);
}

} // namespace tav
