#include "text/Sorting.h"

#include <gtest/gtest.h>

using namespace tav;
using namespace Qt::Literals::StringLiterals;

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

TEST(SortingRemoval, HiddenSpanCodesPairFromTheLeft)
{
    // Each opening code takes the first closing code after it that is still free; one with
    // none left ends the removal. Slashes that do not stand apart as codes may join into
    // new codes as others are taken out, which the removal sees too.
    const std::pair<QString, QString> cases[] = {
        { u"/z1a/z1b/z0c/z0"_s, u"abc"_s },
        { u"/z0a/z1b/z0"_s, u"/z0ab"_s },
        { u"/z1a/z1b/z0"_s, u"a/z1b"_s },
        { u"a/z1b/z1c/z0d/z0e/z1f"_s, u"abcde/z1f"_s },
        { u"/b1/z1x/z0/b0"_s, u"/b1x/b0"_s },
        { u"/z/z11x/z0/z0"_s, u"x"_s },
        { u"a/"_s, u"a/"_s },
        { u"/z1a/z0/"_s, u"a/"_s },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SortCodes::RemoveHiddenTextCodes(text), expected) << text.toStdString();
}
