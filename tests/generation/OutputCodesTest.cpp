/*
 * Checks how the output codes are packed into one text with ":^" between the fields and read back
 * again. PackUserCodes writes 25 fields in a fixed stored order, with the separator pair stored
 * twice, at parts 0-1 and again at 20-21. UnpackUserCodes fills the fields from the parts in that
 * order and empties any field whose part is missing. It drops parts beyond the 25th. Text of fewer
 * than two parts makes it return false and leaves every field as it was.
 */
#include "generation/OutputCodes.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// Thirteen fields are set, one of them to a tab, and the rest stay empty, so a round trip covers
// both filled and empty fields.
OutputCodes SampleCodes()
{
    OutputCodes codes;
    codes.DocStart = QStringLiteral("<html>");
    codes.DocStop = QStringLiteral("</html>");
    codes.MainOn = QStringLiteral("<m>");
    codes.MainOff = QStringLiteral("</m>");
    codes.Sub1On = QStringLiteral("\t");
    codes.Sub3Off = QStringLiteral("<br>");
    codes.BoldOn = QStringLiteral("<b>");
    codes.ItalicOff = QStringLiteral("</i>");
    codes.SuperOn = QStringLiteral("<sup>");
    codes.SubOff = QStringLiteral("</sub>");
    codes.SepStart = QStringLiteral("<h2>");
    codes.SepStop = QStringLiteral("</h2>");
    codes.Endash = QStringLiteral("&ndash;");
    return codes;
}

TEST(OutputCodesPacking, PacksTwentyFiveFieldsInStoredOrder)
{
    // Parts 5-8, 11-12, 14-15 and 17-18 go unchecked here; their fields are empty in the sample.
    const QStringList parts = SampleCodes().PackUserCodes().split(QStringLiteral(":^"));
    ASSERT_EQ(parts.size(), 25);
    EXPECT_EQ(parts[0], QStringLiteral("<h2>"));
    EXPECT_EQ(parts[1], QStringLiteral("</h2>"));
    EXPECT_EQ(parts[2], QStringLiteral("<m>"));
    EXPECT_EQ(parts[3], QStringLiteral("</m>"));
    EXPECT_EQ(parts[4], QStringLiteral("\t"));
    EXPECT_EQ(parts[9], QStringLiteral("<br>"));
    EXPECT_EQ(parts[10], QStringLiteral("<b>"));
    EXPECT_EQ(parts[13], QStringLiteral("</i>"));
    EXPECT_EQ(parts[16], QStringLiteral("<sup>"));
    EXPECT_EQ(parts[19], QStringLiteral("</sub>"));
    EXPECT_EQ(parts[20], QStringLiteral("<h2>"));
    EXPECT_EQ(parts[21], QStringLiteral("</h2>"));
    EXPECT_EQ(parts[22], QStringLiteral("&ndash;"));
    EXPECT_EQ(parts[23], QStringLiteral("<html>"));
    EXPECT_EQ(parts[24], QStringLiteral("</html>"));
}

TEST(OutputCodesPacking, UnpackRestoresEveryCodeField)
{
    const OutputCodes packed = SampleCodes();
    OutputCodes unpacked;
    // BoldOff starts non-empty while the packed text holds nothing for it, so the equality shows
    // that unpacking overwrites a field with an empty part.
    unpacked.BoldOff = QStringLiteral("stale");
    ASSERT_TRUE(unpacked.UnpackUserCodes(packed.PackUserCodes()));
    EXPECT_EQ(unpacked, packed);
}

TEST(OutputCodesPacking, SecondSeparatorPairWins)
{
    // QStringList(25) holds 25 empty strings, so only the two separator pairs differ.
    QStringList parts(25);
    parts[0] = QStringLiteral("first start");
    parts[1] = QStringLiteral("first stop");
    parts[20] = QStringLiteral("second start");
    parts[21] = QStringLiteral("second stop");
    OutputCodes codes;
    ASSERT_TRUE(codes.UnpackUserCodes(parts.join(QStringLiteral(":^"))));
    EXPECT_EQ(codes.SepStart, QStringLiteral("second start"));
    EXPECT_EQ(codes.SepStop, QStringLiteral("second stop"));
}

TEST(OutputCodesPacking, ShortTextFillsLeadingFieldsAndEmptiesTheRest)
{
    OutputCodes codes = SampleCodes();
    // This text splits into three parts: "[", "]" and "<main>". Parts 20 and 21 are absent, so the
    // first separator pair stands. MainOff, DocStop and the other fields after the third part are
    // emptied.
    ASSERT_TRUE(codes.UnpackUserCodes(QStringLiteral("[:^]:^<main>")));
    EXPECT_EQ(codes.SepStart, QStringLiteral("["));
    EXPECT_EQ(codes.SepStop, QStringLiteral("]"));
    EXPECT_EQ(codes.MainOn, QStringLiteral("<main>"));
    EXPECT_TRUE(codes.MainOff.isEmpty());
    EXPECT_TRUE(codes.DocStop.isEmpty());
}

TEST(OutputCodesPacking, FewerThanTwoPartsAreIgnored)
{
    // A null string and a text without ":^" both yield fewer than two parts.
    for (const QString &text : { QString(), QStringLiteral("just one part") }) {
        OutputCodes codes = SampleCodes();
        EXPECT_FALSE(codes.UnpackUserCodes(text)) << text.toStdString();
        EXPECT_EQ(codes, SampleCodes());
    }
}

TEST(OutputCodesPacking, ExtraPartsAreIgnored)
{
    const OutputCodes packed = SampleCodes();
    OutputCodes codes;
    // The two parts after the 25th are dropped, so the result equals the plain round trip.
    ASSERT_TRUE(codes.UnpackUserCodes(packed.PackUserCodes() + QStringLiteral(":^extra:^more")));
    EXPECT_EQ(codes, packed);
}

} // namespace
