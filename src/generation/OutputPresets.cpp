/*
 * Holds the built-in output presets as tables of code values and applies one to an OutputCodes.
 * The table is indexed by OutputPreset, so Names lists presets in preset-code order and a position
 * from Find is the preset code itself: Find on "html" gives 7, PresetHtml. Apply clears every code
 * field, then writes only the chosen preset's pairs, so any code a preset does not list ends
 * empty. The "<Custom>" preset has no table entries; its codes round-trip through UserCodes by
 * PackUserCodes and UnpackUserCodes.
 */
#include "generation/OutputPresets.h"

#include "generation/ListTexts.h"
#include "generation/OutputCodes.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

using CodeField = QString OutputCodes::*;
using CodeValue = std::pair<CodeField, QString>;

struct Preset
{
    QString name;
    QString extension;
    QList<CodeValue> codes;
};

// These are the 23 fields Apply clears. UserFileName, PresetCode, UserCodes, NewLine and the
// preview flag are not among them, so Apply changes those only where it assigns them itself.
constexpr std::array<CodeField, 23> AllCodeFields { &OutputCodes::DocStart, &OutputCodes::DocStop,
    &OutputCodes::MainOn, &OutputCodes::MainOff, &OutputCodes::Sub1On, &OutputCodes::Sub1Off,
    &OutputCodes::Sub2On, &OutputCodes::Sub2Off, &OutputCodes::Sub3On, &OutputCodes::Sub3Off,
    &OutputCodes::BoldOn, &OutputCodes::BoldOff, &OutputCodes::ItalicOn, &OutputCodes::ItalicOff,
    &OutputCodes::UnderOn, &OutputCodes::UnderOff, &OutputCodes::SuperOn, &OutputCodes::SuperOff,
    &OutputCodes::SubOn, &OutputCodes::SubOff, &OutputCodes::SepStart, &OutputCodes::SepStop,
    &OutputCodes::Endash };

QString Spaces(int count)
{
    return QString(count, u' ');
}

QString NonBreakingSpaces(int count)
{
    // Indentation for HTML, where runs of plain spaces collapse; 3 gives "&nbsp;&nbsp;&nbsp;".
    return u"&nbsp;"_s.repeated(count);
}

// Indexed by OutputPreset. The "<Custom>" codes come from UserCodes, not from here.
const std::array<Preset, PresetCustom + 1> &Presets()
{
    using C = OutputCodes;
    // Built once on first use; entry order must follow the OutputPreset values, since Apply and
    // Find both treat the position as the preset code.
    static const std::array<Preset, PresetCustom + 1> presets { {
        { u"RTF"_s, u"RTF"_s, {} },
        { u"RTF (No Headers)"_s, u"RTF"_s, {} },
        { u"RTF (Spaces)"_s, u"RTF"_s,
            { { &C::Sub1On, Spaces(2) }, { &C::Sub2On, Spaces(4) }, { &C::Sub3On, Spaces(6) } } },
        { u"RTF (Tabs)"_s, u"RTF"_s,
            { { &C::Sub1On, u"\\tab "_s }, { &C::Sub2On, u"\\tab\\tab "_s },
                { &C::Sub3On, u"\\tab\\tab\\tab "_s } } },
        { u"Chicago"_s, u"UCP"_s,
            { { &C::MainOn, u"<x1>"_s }, { &C::MainOff, u"</x1>"_s }, { &C::Sub1On, u"<x2>"_s },
                { &C::Sub1Off, u"</x2>"_s }, { &C::Sub2On, u"<x3>"_s }, { &C::Sub2Off, u"</x3>"_s },
                { &C::Sub3On, u"<x4>"_s }, { &C::Sub3Off, u"</x4>"_s }, { &C::BoldOn, u"<e1>"_s },
                { &C::BoldOff, u"</e1>"_s }, { &C::ItalicOn, u"<i>"_s },
                { &C::ItalicOff, u"</i>"_s }, { &C::Endash, u"<n>"_s }, { &C::SepStart, u"<sp>"_s },
                { &C::SuperOn, u"<sup>"_s }, { &C::SubOn, u"<sub>"_s } } },
        { u"ANSI/NISO"_s, u"TXT"_s,
            { { &C::MainOn, u"<itm>"_s }, { &C::Sub1On, u"<sit2>"_s }, { &C::Sub2On, u"<sit3>"_s },
                { &C::Sub3On, u"<sit4>"_s }, { &C::BoldOn, u"<b>"_s }, { &C::BoldOff, u"</b>"_s },
                { &C::ItalicOn, u"<it>"_s }, { &C::ItalicOff, u"</it>"_s },
                { &C::Endash, u"&ndash;"_s }, { &C::SuperOn, u"<u.sup>"_s },
                { &C::SubOn, u"<u.inf>"_s } } },
        { u"Text (ASCII)"_s, u"TXT"_s,
            { { &C::Sub1On, Spaces(2) }, { &C::Sub2On, Spaces(4) }, { &C::Sub3On, Spaces(6) },
                { &C::BoldOn, u"/b1"_s }, { &C::BoldOff, u"/b0"_s }, { &C::ItalicOn, u"/i1"_s },
                { &C::ItalicOff, u"/i0"_s }, { &C::UnderOn, u"/u1"_s }, { &C::UnderOff, u"/u0"_s },
                { &C::Endash, u"-"_s }, { &C::SuperOn, u"/p1"_s }, { &C::SuperOff, u"/p0"_s },
                { &C::SubOn, u"/s1"_s }, { &C::SubOff, u"/s0"_s } } },
        { u"HTML"_s, u"HTM"_s,
            { { &C::DocStart, u"<html><body bgcolor=\"#FFFFFF\"><p>"_s },
                { &C::DocStop, u"</p></body></html>"_s }, { &C::MainOff, u"<br>"_s },
                { &C::Sub1On, NonBreakingSpaces(3) }, { &C::Sub2On, NonBreakingSpaces(6) },
                { &C::Sub3On, NonBreakingSpaces(9) }, { &C::Sub1Off, u"<br>"_s },
                { &C::Sub2Off, u"<br>"_s }, { &C::Sub3Off, u"<br>"_s },
                { &C::BoldOn, u"<strong>"_s }, { &C::BoldOff, u"</strong>"_s },
                { &C::ItalicOn, u"<em>"_s }, { &C::ItalicOff, u"</em>"_s },
                { &C::UnderOn, u"<u>"_s }, { &C::UnderOff, u"</u>"_s }, { &C::Endash, u"-"_s },
                { &C::SepStart, u"<br>"_s }, { &C::SepStop, u"<br><br>"_s } } },
        { u"Quark Xpress"_s, u"XTG"_s,
            { { &C::MainOn, u"@Main:"_s }, { &C::Sub1On, u"@Sub 1:"_s },
                { &C::Sub2On, u"@Sub 2:"_s }, { &C::Sub3On, u"@Sub 3:"_s },
                { &C::BoldOn, u"<B>"_s }, { &C::BoldOff, u"<B>"_s }, { &C::ItalicOn, u"<I>"_s },
                { &C::ItalicOff, u"<I>"_s }, { &C::UnderOn, u"<U>"_s }, { &C::UnderOff, u"<U>"_s },
                { &C::Endash, u"-"_s }, { &C::SepStart, u"@Ahead:"_s } } },
        { u"<Custom>"_s, u"TXT"_s, {} },
    } };
    return presets;
}

} // namespace

QStringList OutputPresets::Names()
{
    QStringList names;
    for (const Preset &preset : Presets())
        names << preset.name;
    return names;
}

int OutputPresets::Find(const QString &name)
{
    // Callers must check for -1 when no preset has the name; Apply itself rejects -1.
    return ListTexts::IndexOf(Names(), name);
}

bool OutputPresets::Apply(OutputCodes &codes, int preset)
{
    // An out-of-range code returns false with codes untouched.
    if (preset < PresetRtf || preset > PresetCustom)
        return false;
    // The fields of "<Custom>" are the user's own work; they would be lost with the next
    // preset's codes unless kept first.
    if (codes.PresetCode == PresetCustom)
        codes.UserCodes = codes.PackUserCodes();
    for (CodeField field : AllCodeFields)
        (codes.*field).clear();
    const Preset &chosen = Presets()[size_t(preset)];
    for (const auto &[field, value] : chosen.codes)
        codes.*field = value;
    // When UserCodes holds fewer than two parts, UnpackUserCodes changes nothing and the custom
    // codes stay cleared; its result is not checked.
    if (preset == PresetCustom)
        codes.UnpackUserCodes(codes.UserCodes);
    // Every preset, "<Custom>" included, overwrites UserFileName with its table extension, such as
    // "HTM" for HTML.
    codes.UserFileName = chosen.extension;
    // Set only now because the save above must see the preset being left; applying "<Custom>"
    // while on it packs and unpacks the same set and changes no code.
    codes.PresetCode = preset;
    return true;
}

} // namespace tav
