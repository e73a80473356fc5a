/*
 * Tests StyleWordList, which edits the caller's QStringList in place. Add trims and lower-cases a
 * word and refuses duplicates of any case, words with a comma or space, empty words, and any word
 * past MaxWords. Remove matches regardless of case. Replace parses a whole text and changes the
 * list only when every word is accepted. Each method returns an empty string on success and a
 * message otherwise.
 */
#include "commands/lists/StyleWordList.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(StyleWordListTest, KeepsLowerCaseWordsOnceAndRefusesWhatItCannotStore)
{
    QStringList words { u"of"_s };
    StyleWordList list(words);
    EXPECT_EQ(list.Add(u" The "_s), QString());
    EXPECT_EQ(words, (QStringList { u"of"_s, u"the"_s }));

    struct Refused
    {
        QString word;
        QString why;
    } const refused[] = {
        { u"OF"_s, u"\"of\" is in the list already"_s },
        { u"a,b"_s, u"\"a,b\" is not one word"_s },
        { u"in the"_s, u"\"in the\" is not one word"_s },
        { u" "_s, u"a word cannot be empty"_s },
    };
    for (const Refused &r : refused)
        EXPECT_EQ(list.Add(r.word), r.why) << r.word.toStdString();
    EXPECT_EQ(list.Remove(u"with"_s), u"\"with\" is not in the list"_s);
    EXPECT_EQ(list.Remove(u"The"_s), QString());
    EXPECT_EQ(list.Text(), u"of\n"_s);

    // A file with one bad word changes nothing; a good one replaces the whole list.
    EXPECT_EQ(list.Replace(u"by\nvs.\nfor sure\n"_s), u"\"for sure\" is not one word"_s);
    EXPECT_EQ(words, QStringList { u"of"_s });
    // Commas and CR LF both separate words, the blank line is dropped, and By becomes by.
    EXPECT_EQ(list.Replace(u"By,vs.\r\n\r\nfor\n"_s), QString());
    EXPECT_EQ(words, (QStringList { u"by"_s, u"vs."_s, u"for"_s }));

    // Clearing the caller's list lets the list take MaxWords new words; the next one is refused
    // with a message giving the limit of 50.
    words.clear();
    for (int n = 0; n < StyleWordList::MaxWords; ++n)
        ASSERT_EQ(list.Add(u"w"_s + QString::number(n)), QString());
    EXPECT_EQ(list.Add(u"more"_s), u"the list holds 50 words, as many as it can"_s);
}

} // namespace
} // namespace tav
