/*
 * Checks that BookmarkSet matches bookmarks by their exact text. A number written with leading
 * zeros, a sign or one digit fewer is a different bookmark. It then checks that Remove drops only
 * the text it is given and that Clear empties the set.
 */
#include "ui/grid/BookmarkSet.h"

#include <gtest/gtest.h>

using tav::BookmarkSet;

TEST(BookmarkSet, NumbersAndTextsAreTheBookmarksTheyWereWrittenAs)
{
    BookmarkSet set({ QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("a7"),
        QStringLiteral("007"), QStringLiteral("1234567890123456789") });
    struct Case
    {
        const char *bookmark;
        bool contained;
    };
    const Case cases[] = {
        { "7", true },
        { "0", true },
        { "a7", true },
        { "007", true },
        { "1234567890123456789", true },
        { "07", false }, // a number written otherwise is another bookmark
        { "70", false },
        { "a", false },
        { "", false },
        { "-7", false },
        { "123456789012345678", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(set.Contains(QString::fromLatin1(c.bookmark)), c.contained) << c.bookmark;

    // "a7" ends in the same digits as "7" and must survive, so removal also goes by the whole
    // text.
    set.Remove(QStringLiteral("007"));
    set.Remove(QStringLiteral("7"));
    EXPECT_FALSE(set.Contains(QStringLiteral("007")));
    EXPECT_FALSE(set.Contains(QStringLiteral("7")));
    EXPECT_TRUE(set.Contains(QStringLiteral("a7")));
    set.Clear();
    EXPECT_FALSE(set.Contains(QStringLiteral("a7")));
    EXPECT_FALSE(set.Contains(QStringLiteral("0")));
}
