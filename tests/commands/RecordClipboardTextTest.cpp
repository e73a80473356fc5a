/*
 * Checks the two clipboard text forms of records. Private writes a form that FromPrivate reads
 * back with headings, page, marked and deleted flags, creation time and owner unchanged, and
 * FromPrivate returns nothing for text it did not write. Plain writes one tab-separated row per
 * record ending in CR LF, and FromPlain reads rows of that kind as pasted from a spreadsheet.
 */
#include "commands/edit/RecordClipboardText.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace tav {
namespace {

// The first IndexRecord::HeadingLevels cells become the headings and cell 4 becomes the page.
// QStringList::value gives an empty string for a missing cell, so a short list leaves the later
// fields empty.
IndexRecord Record(const QStringList &fields)
{
    IndexRecord record;
    for (int level = 0; level < IndexRecord::HeadingLevels; ++level)
        record.headings[size_t(level)] = fields.value(level);
    record.page = fields.value(4);
    return record;
}

TEST(RecordClipboardTextTest, PrivateCopyKeepsEveryCharacterFlagAndOrigin)
{
    // The headings carry format codes, an emoji, escaped non-ASCII code points, backslashes, a
    // bell and a unit separator, and the page carries a tab, so the round trip has to keep control
    // characters and text that looks like escapes exactly as they are.
    IndexRecord tricky = Record({ QStringLiteral("/b1emoji 😀 \u05e9\u05dc\u05d5\u05dd/b0"),
        QStringLiteral("back\\slash \\t not a tab"), QStringLiteral("bell \a and \x1f"), QString(),
        QStringLiteral("see Fruit\tsee also Pears") });
    tricky.marked = true;
    tricky.created = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7));
    tricky.owner = QStringLiteral("ABC");
    IndexRecord plain = Record({ QStringLiteral("cats"), {}, {}, {}, QStringLiteral("12") });
    plain.deleted = true;

    const std::vector<IndexRecord> back
        = RecordClipboardText::FromPrivate(RecordClipboardText::Private({ tricky, plain }));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].headings, tricky.headings);
    EXPECT_EQ(back[0].page, tricky.page);
    EXPECT_TRUE(back[0].marked);
    EXPECT_FALSE(back[0].deleted);
    EXPECT_EQ(back[0].created, tricky.created);
    EXPECT_EQ(back[0].owner, QStringLiteral("ABC"));
    EXPECT_EQ(back[1].headings, plain.headings);
    EXPECT_TRUE(back[1].deleted);
}

TEST(RecordClipboardTextTest, ForeignTextIsNoPrivateCopy)
{
    // An empty string, a plain tab-separated row and a text with a different marker line must all
    // give no records.
    for (const QString &text : { QString(), QStringLiteral("cats\t\t\t\t12"),
             QStringLiteral("<<TAVGrid Records>>\t/tmp/TAVGrid.tmp") })
        EXPECT_TRUE(RecordClipboardText::FromPrivate(text).empty()) << text.toStdString();
}

TEST(RecordClipboardTextTest, PlainTextIsOneRowOfCellsPerRecordAndPastesBack)
{
    const std::vector<IndexRecord> records = { Record({ QStringLiteral("cats"),
        QStringLiteral("diet"), {}, {}, QStringLiteral("see Fruit\tsee also Pears") }) };
    const QString plain = RecordClipboardText::Plain(records);
    // The tab inside the page becomes a space so the page stays one cell. The empty third and
    // fourth headings still write cells, so the row has five.
    EXPECT_EQ(plain, QStringLiteral("cats\tdiet\t\t\tsee Fruit see also Pears\r\n"));

    // A spreadsheet's rows: short rows, extra cells, blank lines and Unix line ends.
    const std::vector<IndexRecord> pasted = RecordClipboardText::FromPlain(
        QStringLiteral("dogs\tfleas\n\nbirds\ta\tb\tc\t7\textra\n"));
    // The blank line gives no record and the sixth cell is dropped. "dogs\tfleas" has no page
    // cell, so its page is empty, while "birds\ta\tb\tc\t7" fills all four headings and the page.
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0].headings[1], QStringLiteral("fleas"));
    EXPECT_EQ(pasted[0].page, QString());
    EXPECT_EQ(pasted[1].headings[3], QStringLiteral("c"));
    EXPECT_EQ(pasted[1].page, QStringLiteral("7"));
}

} // namespace
} // namespace tav
