/*
 * Checks the character-name lookup: the insertable blocks and their characters, the name and U+
 * code of one character, and the free-text Find with its result limit.
 */
#include "text/CharacterNames.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tav;

TEST(CharacterNames, BlocksListTheCharactersOneCanInsert)
{
    const QList<CharacterNames::Block> &blocks = CharacterNames::Blocks();
    ASSERT_FALSE(blocks.isEmpty());
    EXPECT_EQ(blocks.first().name, QStringLiteral("Basic Latin"));
    // Controls are not offered, so Basic Latin starts at the space.
    EXPECT_EQ(CharacterNames::Characters(blocks.first()).first(), U' ');
    EXPECT_EQ(CharacterNames::Characters(blocks.first()).last(), U'~');
    // The Greek block is found by a name prefix rather than a position, so only the first block's
    // place in the list is fixed by this test.
    const auto greek = std::find_if(blocks.begin(), blocks.end(),
        [](const CharacterNames::Block &b) { return b.name.startsWith(QStringLiteral("Greek")); });
    ASSERT_NE(greek, blocks.end());
    EXPECT_TRUE(CharacterNames::Characters(*greek).contains(U'\u03A3'));
    // Blocks of surrogates and private use hold nothing to insert and are left out.
    for (const CharacterNames::Block &block : blocks)
        EXPECT_FALSE(block.name.contains(QStringLiteral("Surrogates"))) << block.name.toStdString();
}

TEST(CharacterNames, FindsByWordsOfTheNameOrByCode)
{
    EXPECT_EQ(CharacterNames::Name(U'\u00DF'), QStringLiteral("LATIN SMALL LETTER SHARP S"));
    EXPECT_EQ(CharacterNames::CodeOf(U'\u00DF'), QStringLiteral("U+00DF"));
    EXPECT_EQ(CharacterNames::CodeOf(U'\U0001F600'), QStringLiteral("U+1F600"));

    // The words come out of order and with a doubled space, yet the result holds the sharp s and
    // not the plain s.
    const QList<char32_t> sharp = CharacterNames::Find(QStringLiteral("sharp  small s"), 50);
    EXPECT_TRUE(sharp.contains(U'\u00DF'));
    EXPECT_FALSE(sharp.contains(U's'));
    // A U+ code is looked up directly, and lower-case hex digits are accepted.
    EXPECT_EQ(CharacterNames::Find(QStringLiteral("U+03a3"), 5).first(), U'\u03A3');
    // The second argument caps the count: exactly ten results come back for a word that many names
    // share.
    EXPECT_EQ(CharacterNames::Find(QStringLiteral("latin"), 10).size(), 10);
    EXPECT_TRUE(CharacterNames::Find(QStringLiteral("   "), 10).isEmpty());
    EXPECT_TRUE(CharacterNames::Find(QStringLiteral("no such character xyzzy"), 10).isEmpty());
}
