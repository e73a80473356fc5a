#include "text/Sorting.h"

#include <gtest/gtest.h>

using namespace tav;

struct RemovalCase
{
    const char *input;
    const char *expected;
    CodeStatus status;
};

TEST(SortingRemoval, HiddenSpans)
{
    const RemovalCase cases[] = {
        { "a/z1b/z0c", "ac", CodeStatusOk },
        { "a/z1b", "a/z1b", CodeStatusUnmatchedHidden },
        { "/z0a/z1b/z0", "/z0a/z1b/z0", CodeStatusUnmatchedHidden },
        { "x/z1a/z0y/z1b/z0z", "xyz", CodeStatusOk },
    };
    for (const auto &c : cases) {
        CodeStatus status = CodeStatusOk;
        EXPECT_EQ(SortCodes::RemoveHiddenText(QString::fromUtf8(c.input), status),
            QString::fromUtf8(c.expected))
            << c.input;
        EXPECT_EQ(status, c.status) << c.input;
    }
}

TEST(SortingRemoval, IgnoredSpanCodesAndPrintedText)
{
    CodeStatus status = CodeStatusOk;
    EXPECT_EQ(SortCodes::RemoveIgnoredTextCodes(QStringLiteral("a/y1b"), status),
        QStringLiteral("a/y1b"));
    EXPECT_EQ(status, CodeStatusUnmatchedIgnored);
    EXPECT_EQ(SortCodes::RemoveSortCodes(QStringLiteral("/y1The /y0Times/z1 x/z0"), status),
        QStringLiteral("The Times"));
    EXPECT_EQ(status, CodeStatusOk);
    EXPECT_EQ(SortCodes::RemoveAllCodes(QStringLiteral("/b1/f2Bold/f0/b0 /y1and/y0/z1z/z0")),
        QStringLiteral("Bold and"));
    EXPECT_EQ(SortCodes::RemoveFormatCodes(QStringLiteral("/b1a/y1b/y0/f3/B1")),
        QStringLiteral("a/y1b/y0/f3/B1"));
    EXPECT_EQ(SortCodes::RemoveHiddenTextCodes(QStringLiteral("a/z1b/z0c/z1d")),
        QStringLiteral("abc/z1d"));
}
