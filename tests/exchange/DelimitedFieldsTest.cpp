#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedFormat.h"
#include "exchange/EntryText.h"
#include "exchange/FieldMapping.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::EntryText;

namespace {

const DelimitedFormat Quoted { QStringLiteral(","), true };
const DelimitedFormat Tabs { QStringLiteral("\t"), false };
const DelimitedFormat Commas { QStringLiteral(","), false };

} // namespace

TEST(DelimitedFormat, QuotedLinesLoseTheirOuterCharactersAndSplitAtQuoteDelimiterQuote)
{
    EXPECT_EQ(Quoted.Split(u"\"cats\",\"diet, food\",\"\",\"12\""),
        QStringList({ QStringLiteral("cats"), QStringLiteral("diet, food"), QString(),
            QStringLiteral("12") }));
    EXPECT_EQ(Tabs.Split(u"a\t\tc"),
        QStringList({ QStringLiteral("a"), QString(), QStringLiteral("c") }));
    EXPECT_EQ(Quoted.Split(u"\""), QStringList({ QString() }));
    const QStringList fields = { QStringLiteral("a"), QStringLiteral("b") };
    EXPECT_EQ(Quoted.Split(Quoted.Join(fields)), fields);
    EXPECT_EQ(DelimitedFormat::DelimiterFromChoice(QStringLiteral("Tab")), QStringLiteral("\t"));
    EXPECT_EQ(DelimitedFormat::DelimiterChoice(QStringLiteral("\t")), QStringLiteral("Tab"));
    EXPECT_EQ(DelimitedFormat::DelimiterFromChoice(QStringLiteral("|")), QStringLiteral("|"));
}

TEST(DelimitedFieldList, CountsUpToTheLastNonEmptyFieldOfTheFirstFifty)
{
    EXPECT_EQ(DelimitedFieldList::Names(u"a,b,,,", Commas, false),
        QStringList({ QStringLiteral("Field 1"), QStringLiteral("Field 2") }));
    EXPECT_EQ(DelimitedFieldList::Names(u"\"Main\",\"Page\"", Quoted, true),
        QStringList({ QStringLiteral("Main"), QStringLiteral("Page") }));
    EXPECT_TRUE(DelimitedFieldList::Names(u"\t\t", Tabs, true).isEmpty());
    const QString wide = QStringLiteral("x,").repeated(80);
    EXPECT_EQ(DelimitedFieldList::Names(wide, Commas, false).size(), DelimitedFieldList::MaxFields);
}

TEST(FieldMapping, DefaultsByFieldCount)
{
    struct Case
    {
        int count;
        std::array<int, FieldMapping::TargetCount> fields;
    };
    const Case cases[] = {
        { 0, { 0, 0, 0, 0, 0, 0 } },
        { 1, { 1, 0, 0, 0, 0, 0 } },
        { 2, { 1, 0, 0, 0, 0, 2 } },
        { 3, { 1, 2, 0, 0, 0, 3 } },
        { 4, { 1, 2, 3, 0, 0, 4 } },
        { 5, { 1, 2, 3, 4, 0, 5 } },
        { 6, { 1, 2, 3, 4, 5, 6 } },
        { 9, { 1, 2, 3, 4, 5, 6 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldMapping::ForFieldCount(c.count).fields, c.fields) << c.count;
    EXPECT_TRUE(FieldMapping::ForVersion3(4).IsEmpty());
    EXPECT_EQ(FieldMapping::ForVersion3(3).fields, (std::array<int, 6> { 1, 2, 0, 0, 0, 3 }));
}

TEST(FieldMapping, NamesOverrideTheDefaults)
{
    FieldMapping mapping = FieldMapping::ForFieldCount(4);
    mapping.MatchNames({ QStringLiteral("Page"), QStringLiteral("Topic"), QStringLiteral("x"),
        QStringLiteral("SubTopic") });
    EXPECT_EQ(mapping.fields, (std::array<int, 6> { 2, 4, 3, 0, 0, 1 }));
}

TEST(FieldMapping, VolumeJoinsThePageAndShortRowsLeaveTargetsEmpty)
{
    const FieldMapping six = FieldMapping::ForFieldCount(6);
    EXPECT_EQ(
        EntryText(six.Apply({ QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c"),
                                QStringLiteral("d"), QStringLiteral("3"), QStringLiteral("12") },
            QStringLiteral(":"))),
        QStringLiteral("a / b / c / d : 3:12"));
    EXPECT_EQ(
        EntryText(six.Apply({ QStringLiteral("a") }, QStringLiteral(":"))), QStringLiteral("a : "));
}
