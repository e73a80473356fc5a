#include "text/TAVFormat.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

struct TextCase
{
    const char *input;
    const char *expected;
};

QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Normalized(const char *utf8)
{
    return TAVFormat::Normalize(Q(utf8));
}

} // namespace

TEST(TAVFormat, NormalizeLeavesWellFormedAndPlainTextAlone)
{
    const char *const unchanged[] = {
        "",
        "Smith",
        "/b1Smith/b0",
        "and/or",
        "1/2",
        "/x1",
        "Smith/b",
        "/B1Smith",
        "a/",
        "/",
        "//",
        "Müller, J.-P. (1923–1999)",
        "/b1/i1x/i0/b0",
        "/f2Greek/f0 letters",
        "/y1The /y0Times",
        "Smith/z1 John/z0",
    };
    for (const char *text : unchanged)
        EXPECT_EQ(Normalized(text), Q(text)) << text;
}

TEST(TAVFormat, NormalizeRepairsCodes)
{
    const TextCase cases[] = {
        // Pass 1: an open code is closed after the run that follows it, or dropped.
        { "/b1Smith", "/b1Smith/b0" },
        { "Smith/b1", "Smith" },
        { "/b1A/i1B", "/b1A/b0/i1B/i0" },
        { "/f1x", "/f1x/f0" },
        // A text's last two characters are a run of their own, so the closing code lands
        // before them.
        { "/b1and/or", "/b1and//b0or" },
        // Passes 2 and 3: off-codes that close nothing.
        { "/b0Smith", "Smith" },
        { "x/b0/b1y/b0", "x/b1y/b0" },
        { "/i0/b0Smith/i1", "Smith" },
        // Pass 4: only the first off-code after an on-code survives.
        { "/b1x/b0y/b0z", "/b1x/b0yz" },
        // ... and the flag carries over to later letters: the second "/i0" goes.
        { "/b1x/b0y/i0/i0/i0z", "/b1x/b0y/i0z" },
        // Pass 5: the earlier of two on-codes goes.
        { "/b1A/b1B/b0", "A/b1B/b0" },
        { "/i1/i1z/b1w/b0/i1", "/i1z/b1w/b0" },
        // Pass 6: empty spans, also with codes of other letters inside.
        { "/b1/b0Smith", "Smith" },
        { "/b1/i1/b0x", "/i1x/i0" },
        { "a/b1/b1/b0/b0b", "ab" },
        // Pass 7: on-codes ascending, off-codes descending.
        { "/i1/b1x/i0/b0", "/b1/i1x/i0/b0" },
        { "/z1/y1x/y0/z0", "/y1/z1x/z0/y0" },
        { "/u1/c1/b1x/b0/u0/c0", "/b1/c1/u1x/u0/c0/b0" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Normalized(c.input), Q(c.expected)) << c.input;
}

TEST(TAVFormat, NormalizationIsStableForTypicalStoredText)
{
    const char *const typical[] = {
        "/b1Smith/b0, John",
        "/i1Hamlet/i0 (Shakespeare)",
        "12-15, /b137/b0, /i1xiv/i0",
        "/y1The /y0Times",
        "Fig/z1ure/z0 4",
        "/c1ansi/c0 standards",
        "H/s12/s0O and E = mc/p12/p0",
        "/b1/i1Both/i0/b0",
        "/f1Courier/f0 and /f2Symbol/f0",
        "/b1A/b1B/b0",
        "/i1/b1x/i0/b0",
    };
    for (const char *text : typical) {
        const QString once = Normalized(text);
        EXPECT_EQ(TAVFormat::Normalize(once), once) << text;
    }
}

TEST(TAVFormat, NormalizationIsNotAlwaysIdempotent)
{
    // A repeated stray off-code loses one copy per normalisation.
    const QString once = Normalized("Smithson/p0/p0x");
    EXPECT_EQ(once, QStringLiteral("Smithson/p0x"));
    EXPECT_EQ(TAVFormat::Normalize(once), QStringLiteral("Smithsonx"));

    // Pass 1 closes only the last on-code of a letter; an earlier one stays open until the
    // next normalisation.
    const QString open = Normalized("/b1a/b1");
    EXPECT_EQ(open, QStringLiteral("/b1a"));
    EXPECT_EQ(TAVFormat::Normalize(open), QStringLiteral("/b1a/b0"));
}

TEST(TAVFormat, ParsingKeepsTextAndCodesInOrder)
{
    TAVFormat format;
    format.SetTAVText(QStringLiteral("a//b1c/f2d/b"));
    const QList<FormatElement> &e = format.Elements();
    ASSERT_EQ(e.size(), 6);
    EXPECT_EQ(e[0].Text, QStringLiteral("a/"));
    EXPECT_TRUE(e[1].IsCodeOf(u'b'));
    EXPECT_EQ(e[1].State, 1);
    EXPECT_EQ(e[2].Text, QStringLiteral("c"));
    EXPECT_TRUE(e[3].IsCodeOf(u'f'));
    EXPECT_EQ(e[3].State, 2);
    // The last character stays a run of its own.
    EXPECT_EQ(e[4].Text, QStringLiteral("d/"));
    EXPECT_EQ(e[5].Text, QStringLiteral("b"));

    format.SetTAVText(QString());
    EXPECT_TRUE(format.Elements().isEmpty());
}

TEST(TAVFormat, RemoveAllCodesKeepsSpanContent)
{
    const TextCase cases[] = {
        { "/b1a/b0/y1b/y0/z1c/z0/f2d/f0", "abcd" },
        { "/i1/u1/p1/s1/c1x/c0/s0/p0/u0/i0/f1y", "xy" },
        { "/B1a/b2", "/B1a/b2" },
        { "//b1x", "/x" },
        { "plain", "plain" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAVFormat::RemoveAllCodes(Q(c.input)), Q(c.expected)) << c.input;
}

struct SplitCase
{
    const char *input;
    qsizetype offset;
    const char *fromStart;
    const char *fromEnd;
};

TEST(TAVFormat, SplitsKeepPiecesWellFormed)
{
    const SplitCase cases[] = {
        { "/b1Smith/b0", 3, "/b1Smi/b0", "/b1ith/b0" },
        { "/b1Smith/b0", 2, "/b1Sm/b0", "/b1th/b0" },
        { "/b1Smith/b0", 5, "/b1Smith/b0", "/b1Smith/b0" },
        { "/b1Smith/b0", 6, "", "" },
        { "/b1Smith/b0", 0, "", "" },
        { "/b1Smith/b0", -1, "", "" },
        { "", 1, "", "" },
        // A code exactly at the cut stays out.
        { "ab/i1cd/i0", 2, "ab", "/i1cd/i0" },
        // Closing codes in the order b, i, u, s, p, c, y, z, f; opening codes in reverse.
        { "/b1/i1abc/i0/b0", 1, "/b1/i1a/b0/i0", "/i1/b1c/i0/b0" },
        { "/p1/s1x/s0/p0", 1, "/p1/s1x/s0/p0", "/p1/s1x/s0/p0" },
        { "/y1/z1ab/z0/y0", 1, "/y1/z1a/y0/z0", "/z1/y1b/z0/y0" },
        // "/f0" ends either alternate font: the f-code before it tells which.
        { "/f1ab/f0", 1, "/f1a/f0", "/f1b/f0" },
        { "/f2ab/f0", 1, "/f2a/f0", "/f2b/f0" },
        { "/f1a/f2bc/f0", 2, "/f1a/f2b/f0/f0", "/f2bc/f0" },
        // Unbalanced input is cut as parsed.
        { "ab/b1cd", 3, "ab/b1c/b0", "b/b1cd" },
    };
    TAVFormat format;
    for (const auto &c : cases) {
        format.SetTAVText(Q(c.input));
        EXPECT_EQ(format.SplitAtOffsetFromStart(c.offset), Q(c.fromStart))
            << c.input << " at " << c.offset;
        EXPECT_EQ(format.SplitAtOffsetFromEnd(c.offset), Q(c.fromEnd))
            << c.input << " at " << c.offset;
    }
}

TEST(TAVFormat, LongTextWithManyCodesIsHandled)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("/b1/i1x/b0/b1");
    text += QChar(0xD800); // a lone surrogate half is just a character
    const QString normalized = TAVFormat::Normalize(text);
    EXPECT_EQ(TAVFormat::RemoveAllCodes(normalized), QString(20000, u'x') + QChar(0xD800));

    TAVFormat format;
    format.SetTAVText(text);
    EXPECT_EQ(format.SplitAtOffsetFromEnd(2), QStringLiteral("/b1x/b0/b1") + QChar(0xD800));
    EXPECT_EQ(format.SplitAtOffsetFromStart(2), QStringLiteral("/b1/i1x/b0/b1/b1/i1x/b0/i0"));
}
