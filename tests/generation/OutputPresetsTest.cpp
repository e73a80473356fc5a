/*
 * Checks the ten output presets. Names() gives their display names by number, and Find looks a
 * name up without regard to case. Apply(codes, preset) writes the preset's code fields, empties
 * every other code field, and sets UserFileName and PresetCode. It leaves NewLine and
 * HideCodesInPreviewPane alone. The "<Custom>" preset is special: its fields are kept in UserCodes
 * as packed text while another preset is in use, and choosing it again brings them back. Preset
 * numbers outside the ten make Apply return false and change nothing.
 */
#include "generation/OutputPresets.h"

#include "generation/OutputCodes.h"

#include <gtest/gtest.h>

#include <utility>

using namespace tav;

namespace {

// Shorthand for turning the UTF-8 literals, some of them non-ASCII, into QString.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The non-empty code fields as "Field=value", joined with "|".
QString NonEmptyCodes(const OutputCodes &codes)
{
    // Member pointers for the 23 code fields, in a fixed order. The expected strings below list
    // fields in this same order, so reordering the table breaks every comparison. UserFileName,
    // NewLine and the other settings are left out on purpose.
    const std::pair<const char *, QString OutputCodes::*> fields[]
        = { { "DocStart", &OutputCodes::DocStart }, { "DocStop", &OutputCodes::DocStop },
              { "MainOn", &OutputCodes::MainOn }, { "MainOff", &OutputCodes::MainOff },
              { "Sub1On", &OutputCodes::Sub1On }, { "Sub1Off", &OutputCodes::Sub1Off },
              { "Sub2On", &OutputCodes::Sub2On }, { "Sub2Off", &OutputCodes::Sub2Off },
              { "Sub3On", &OutputCodes::Sub3On }, { "Sub3Off", &OutputCodes::Sub3Off },
              { "BoldOn", &OutputCodes::BoldOn }, { "BoldOff", &OutputCodes::BoldOff },
              { "ItalicOn", &OutputCodes::ItalicOn }, { "ItalicOff", &OutputCodes::ItalicOff },
              { "UnderOn", &OutputCodes::UnderOn }, { "UnderOff", &OutputCodes::UnderOff },
              { "SuperOn", &OutputCodes::SuperOn }, { "SuperOff", &OutputCodes::SuperOff },
              { "SubOn", &OutputCodes::SubOn }, { "SubOff", &OutputCodes::SubOff },
              { "SepStart", &OutputCodes::SepStart }, { "SepStop", &OutputCodes::SepStop },
              { "Endash", &OutputCodes::Endash } };
    QStringList parts;
    for (const auto &[name, field] : fields) {
        // codes.*field reads the member that the pointer names.
        if (!(codes.*field).isEmpty())
            parts << U(name) + u'=' + codes.*field;
    }
    // For example, codes with only MainOn "<m>" and Endash "-" set give "MainOn=<m>|Endash=-".
    return parts.join(u'|');
}

// Every code field set, so that a preset must empty what it does not list.
OutputCodes FullCodes()
{
    OutputCodes codes;
    // Any field a preset fails to overwrite or empty still reads "old", so it shows up in
    // NonEmptyCodes and fails the comparison.
    for (QString *field : { &codes.DocStart, &codes.DocStop, &codes.MainOn, &codes.MainOff,
             &codes.Sub1On, &codes.Sub1Off, &codes.Sub2On, &codes.Sub2Off, &codes.Sub3On,
             &codes.Sub3Off, &codes.BoldOn, &codes.BoldOff, &codes.ItalicOn, &codes.ItalicOff,
             &codes.UnderOn, &codes.UnderOff, &codes.SuperOn, &codes.SuperOff, &codes.SubOn,
             &codes.SubOff, &codes.SepStart, &codes.SepStop, &codes.Endash })
        *field = U("old");
    // These three settings get values that the test then expects to find unchanged after every
    // Apply.
    codes.UserFileName = U("OLD");
    codes.NewLine = NewLineLf;
    codes.HideCodesInPreviewPane = false;
    return codes;
}

// One preset number, with the name expected from Names(), the extension expected in UserFileName,
// and the expected NonEmptyCodes text. An empty codes text means that every code field ends up
// empty.
struct PresetCase
{
    int preset;
    const char *name;
    const char *extension;
    const char *codes;
};

TEST(OutputPresets, EachPresetFillsItsCodesAndEmptiesTheRest)
{
    const PresetCase cases[] = {
        { PresetRtf, "RTF", "RTF", "" },
        { PresetRtfNoHeaders, "RTF (No Headers)", "RTF", "" },
        { PresetRtfSpaces, "RTF (Spaces)", "RTF", "Sub1On=  |Sub2On=    |Sub3On=      " },
        { PresetRtfTabs, "RTF (Tabs)", "RTF",
            "Sub1On=\\tab |Sub2On=\\tab\\tab |Sub3On=\\tab\\tab\\tab " },
        { PresetChicago, "Chicago", "UCP",
            "MainOn=<x1>|MainOff=</x1>|Sub1On=<x2>|Sub1Off=</x2>|Sub2On=<x3>|Sub2Off=</x3>|"
            "Sub3On=<x4>|Sub3Off=</x4>|BoldOn=<e1>|BoldOff=</e1>|ItalicOn=<i>|ItalicOff=</i>|"
            "SuperOn=<sup>|SubOn=<sub>|SepStart=<sp>|Endash=<n>" },
        { PresetAnsiNiso, "ANSI/NISO", "TXT",
            "MainOn=<itm>|Sub1On=<sit2>|Sub2On=<sit3>|Sub3On=<sit4>|BoldOn=<b>|BoldOff=</b>|"
            "ItalicOn=<it>|ItalicOff=</it>|SuperOn=<u.sup>|SubOn=<u.inf>|Endash=&ndash;" },
        { PresetText, "Text (ASCII)", "TXT",
            "Sub1On=  |Sub2On=    |Sub3On=      |BoldOn=/b1|BoldOff=/b0|ItalicOn=/i1|"
            "ItalicOff=/i0|UnderOn=/u1|UnderOff=/u0|SuperOn=/p1|SuperOff=/p0|SubOn=/s1|"
            "SubOff=/s0|Endash=-" },
        { PresetHtml, "HTML", "HTM",
            "DocStart=<html><body bgcolor=\"#FFFFFF\"><p>|DocStop=</p></body></html>|"
            "MainOff=<br>|Sub1On=&nbsp;&nbsp;&nbsp;|Sub1Off=<br>|"
            "Sub2On=&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;|Sub2Off=<br>|"
            "Sub3On=&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;|Sub3Off=<br>|"
            "BoldOn=<strong>|BoldOff=</strong>|ItalicOn=<em>|ItalicOff=</em>|UnderOn=<u>|"
            "UnderOff=</u>|SepStart=<br>|SepStop=<br><br>|Endash=-" },
        { PresetQuarkXpress, "Quark Xpress", "XTG",
            "MainOn=@Main:|Sub1On=@Sub 1:|Sub2On=@Sub 2:|Sub3On=@Sub 3:|BoldOn=<B>|BoldOff=<B>|"
            "ItalicOn=<I>|ItalicOff=<I>|UnderOn=<U>|UnderOff=<U>|SepStart=@Ahead:|Endash=-" },
        { PresetCustom, "<Custom>", "TXT", "" },
    };
    for (const PresetCase &c : cases) {
        SCOPED_TRACE(c.name);
        // QStringList::value gives an empty string for a number beyond the list, so a short list
        // fails here as a mismatch rather than crashing.
        EXPECT_EQ(OutputPresets::Names().value(c.preset), U(c.name));
        // Each case starts from a fresh full set, so one preset's result can't hide another's.
        OutputCodes codes = FullCodes();
        ASSERT_TRUE(OutputPresets::Apply(codes, c.preset));
        EXPECT_EQ(NonEmptyCodes(codes), U(c.codes));
        EXPECT_EQ(codes.UserFileName, U(c.extension));
        EXPECT_EQ(codes.PresetCode, c.preset);
        // Line ends and the preview switch are the user's, whatever the preset.
        EXPECT_EQ(codes.NewLine, NewLineLf);
        EXPECT_FALSE(codes.HideCodesInPreviewPane);
    }
    EXPECT_EQ(OutputPresets::Names().size(), 10);
}

TEST(OutputPresets, CustomCodesSurviveAnotherPresetAndComeBack)
{
    OutputCodes codes;
    // Trace: the custom fields are edited, Chicago replaces MainOn and empties DocStop, and HTML
    // follows. Choosing "<Custom>" then restores all three edits, so they are kept across two
    // changes of preset, not just one.
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetCustom));
    codes.MainOn = U("<main>");
    codes.SepStart = U("<h2>");
    codes.DocStop = U("\t");
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetChicago));
    EXPECT_EQ(codes.MainOn, U("<x1>"));
    EXPECT_TRUE(codes.DocStop.isEmpty());
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetHtml));
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetCustom));
    EXPECT_EQ(NonEmptyCodes(codes), U("DocStop=\t|MainOn=<main>|SepStart=<h2>"));
    EXPECT_EQ(codes.UserFileName, U("TXT"));

    // Choosing "<Custom>" again keeps the fields being edited.
    codes.BoldOn = U("**");
    // Choosing "<Custom>" while it is already in use doesn't reload the stored set over the edits
    // made since.
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetCustom));
    EXPECT_EQ(codes.BoldOn, U("**"));
}

TEST(OutputPresets, CustomFromAStoredSet)
{
    OutputCodes stored;
    stored.SubOn = U("<sub>");
    stored.Endash = U("&ndash;");
    OutputCodes codes = FullCodes();
    codes.PresetCode = PresetHtml;
    // The packed set stands in for saved custom codes while HTML is the current preset. Applying
    // "<Custom>" replaces every "old" field with the stored ones.
    codes.UserCodes = stored.PackUserCodes();
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetCustom));
    EXPECT_EQ(NonEmptyCodes(codes), U("SubOn=<sub>|Endash=&ndash;"));

    // Without a stored set the custom codes start empty.
    codes.PresetCode = PresetHtml;
    // With nothing stored, no "old" value survives, so Apply empties the custom fields itself.
    codes.UserCodes.clear();
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetCustom));
    EXPECT_EQ(NonEmptyCodes(codes), QString());
}

TEST(OutputPresets, LeavingAnotherPresetKeepsTheStoredCustomSet)
{
    OutputCodes codes;
    codes.PresetCode = PresetChicago;
    // Switching between two presets that are not "<Custom>" doesn't touch the stored text, even
    // one as short as "a:^b".
    codes.UserCodes = U("a:^b");
    ASSERT_TRUE(OutputPresets::Apply(codes, PresetHtml));
    EXPECT_EQ(codes.UserCodes, U("a:^b"));
}

TEST(OutputPresets, LookUpByNameIgnoringCase)
{
    // Find needs the whole name: "Text" and "Custom" give -1, although they begin the names of
    // real presets. The angle brackets are part of the name.
    const std::pair<const char *, int> names[]
        = { { "html", PresetHtml }, { "CHICAGO", PresetChicago }, { "ansi/niso", PresetAnsiNiso },
              { "text (ascii)", PresetText }, { "<custom>", PresetCustom }, { "RTF", PresetRtf },
              { "Text", -1 }, { "Custom", -1 }, { "", -1 } };
    for (const auto &[name, preset] : names)
        EXPECT_EQ(OutputPresets::Find(U(name)), preset) << name;
}

TEST(OutputPresets, UnknownNumbersChangeNothing)
{
    // 10 is one past the last of the ten preset numbers.
    for (int preset : { -1, 10, 1000 }) {
        OutputCodes codes = FullCodes();
        EXPECT_FALSE(OutputPresets::Apply(codes, preset)) << preset;
        EXPECT_EQ(codes, FullCodes());
    }
}

} // namespace
