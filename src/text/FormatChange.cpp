/*
 * Carries out the Format menu commands on a whole stored text. Attribute kinds are toggled by
 * scanning the codes of their letter, Plain strips all codes, and the case kinds go to
 * TextSubs::AlterCase. A toggle first measures whether every visible character already has the
 * attribute. It then removes all codes of that letter and, if the attribute was not everywhere,
 * wraps the text in one span of it. The result is finished with TAVFormat::Normalize.
 */
#include "text/FormatChange.h"

#include "text/TAVFormat.h"
#include "text/TextSubs.h"

namespace tav {

namespace {

using Kind = FormatChange::Kind;

// A code is a slash, a letter and a state digit, as in "/b1".
constexpr qsizetype CodeLength = 3;

// The code letter of an attribute and the state digit that switches it on.
struct AttributeCode
{
    QChar letter;
    QChar onState;
};

// Only attribute kinds have a code; the others get null characters. Apply reaches this only for
// attribute kinds.
AttributeCode CodeOf(Kind kind)
{
    switch (kind) {
    case Kind::Bold:
        return { u'b', u'1' };
    case Kind::Italic:
        return { u'i', u'1' };
    case Kind::Underline:
        return { u'u', u'1' };
    case Kind::Superscript:
        return { u'p', u'1' };
    case Kind::Subscript:
        return { u's', u'1' };
    case Kind::SmallCaps:
        return { u'c', u'1' };
    case Kind::AltFont1:
        return { u'f', u'1' };
    case Kind::AltFont2:
        return { u'f', u'2' };
    case Kind::IgnoreText:
        return { u'y', u'1' };
    case Kind::HideText:
        return { u'z', u'1' };
    default:
        return {};
    }
}

bool IsCodeAt(QStringView text, qsizetype i)
{
    return text[i] == u'/' && TextSubs::IsTAVCode(text.mid(i, CodeLength));
}

// Whether every visible character of text has the attribute, and whether there is any.
struct Coverage
{
    bool anyVisible = false;
    bool allCovered = true;
};

Coverage CoverageOf(QStringView text, AttributeCode code)
{
    Coverage coverage;
    // Nested spans of one letter count, so «/b1/b1a/b0b/b0» is bold throughout; the fonts
    // do not nest: the latest font code is the font in force.
    int depth = 0;
    // The fonts are told apart by state digit, and "0" is the font in force before any font code.
    QChar font = u'0';
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsCodeAt(text, i)) {
            // Codes of other letters are stepped over without changing the state.
            if (text[i + 1] == code.letter) {
                const QChar state = text[i + 2];
                if (code.letter == u'f')
                    font = state;
                else if (state == u'1')
                    ++depth;
                else if (depth > 0)
                    --depth;
            }
            // Together with the loop's increment, this moves past all three characters of the
            // code.
            i += CodeLength - 1;
            continue;
        }
        // Every character outside a code counts as visible, spaces included.
        coverage.anyVisible = true;
        // For AltFont2 over "/f1x", font is '1' when x is reached, which is not the on state '2',
        // so x is not covered.
        const bool has = code.letter == u'f' ? font == code.onState : depth > 0;
        if (!has)
            coverage.allCovered = false;
    }
    return coverage;
}

// Both opening and closing codes of the letter go. For "f" that removes codes of either font, so
// toggling font 1 on "/f2ab/f0" gives "ab" and then "/f1ab/f0".
QString WithoutCodesOf(const QString &text, QChar letter)
{
    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size(); ++i) {
        if (IsCodeAt(view, i) && view[i + 1] == letter) {
            i += CodeLength - 1;
            continue;
        }
        out += view[i];
    }
    return out;
}

QString Toggle(const QString &text, AttributeCode code)
{
    const Coverage coverage = CoverageOf(text, code);
    // Empty text, or text of codes alone, has nothing to format and is returned as it is.
    if (!coverage.anyVisible)
        return text;
    QString changed = WithoutCodesOf(text, code.letter);
    // When every visible character already had the attribute, removing its codes is the whole
    // change, which turns the attribute off.
    if (!coverage.allCovered) {
        changed = u'/' + QString(code.letter) + code.onState + changed + u'/' + QString(code.letter)
            + u'0';
    }
    return TAVFormat::Normalize(changed);
}

TextSubs::CaseMethod CaseMethodOf(Kind kind)
{
    switch (kind) {
    case Kind::Lowercase:
        return TextSubs::CaseMethod::Lowercase;
    case Kind::Uppercase:
        return TextSubs::CaseMethod::Uppercase;
    case Kind::ChangeCase:
        return TextSubs::CaseMethod::ChangeCase;
    case Kind::TitleCase:
        return TextSubs::CaseMethod::TitleCase;
    case Kind::FirstLetterLower:
        return TextSubs::CaseMethod::FirstToLower;
    default:
        // Reached by FirstLetterUpper. Attribute kinds and Plain never get here, since Apply
        // handles them first.
        return TextSubs::CaseMethod::FirstToUpper;
    }
}

} // namespace

QString FormatChange::Apply(Kind kind, const QString &text)
{
    // The order matters: attribute kinds and Plain are handled before the case mapping, whose
    // default would otherwise treat them as first letter to upper.
    if (IsAttribute(kind))
        return Toggle(text, CodeOf(kind));
    if (kind == Kind::Plain)
        return TAVFormat::RemoveAllCodes(text);
    return TextSubs::AlterCase(CaseMethodOf(kind), text, 0, 0);
}

QString FormatChange::Name(Kind kind)
{
    switch (kind) {
    case Kind::Bold:
        return QStringLiteral("Bold");
    case Kind::Italic:
        return QStringLiteral("Italic");
    case Kind::Underline:
        return QStringLiteral("Underline");
    case Kind::Superscript:
        return QStringLiteral("Superscript");
    case Kind::Subscript:
        return QStringLiteral("Subscript");
    case Kind::SmallCaps:
        return QStringLiteral("Small Caps");
    case Kind::AltFont1:
        return QStringLiteral("Alternative font 1");
    case Kind::AltFont2:
        return QStringLiteral("Alternative font 2");
    case Kind::IgnoreText:
        return QStringLiteral("Ignore text");
    case Kind::HideText:
        return QStringLiteral("Hide text");
    case Kind::Plain:
        return QStringLiteral("Plain");
    case Kind::Lowercase:
        return QStringLiteral("Lowercase");
    case Kind::Uppercase:
        return QStringLiteral("Uppercase");
    case Kind::ChangeCase:
        return QStringLiteral("Change case");
    case Kind::TitleCase:
        return QStringLiteral("Title case");
    case Kind::FirstLetterLower:
        return QStringLiteral("First letter to lower");
    case Kind::FirstLetterUpper:
        return QStringLiteral("First letter to upper");
    }
    // Reached only by a value outside the enumerators, since every named kind returns above.
    return QString();
}

} // namespace tav
