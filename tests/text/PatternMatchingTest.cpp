/*
 * Tests PatternMatching, which is configured through setters and then queried. IsMatch runs the
 * search, and the position, group and replacement getters read what it found. Offsets are 1-based
 * with an inclusive end, so 'aa' at the start of 'aaa' reports 1 and 2. Three modes are covered:
 * plain text, a wildcard pattern language and regular expressions.
 */
#include "text/PatternMatching.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

using Mode = PatternMatching::Mode;

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

PatternMatching Matcher(const char *findWhat, Mode mode, bool matchCase = false)
{
    // Only the settings the cases vary are set here; tests add the text to search and the offsets
    // afterwards.
    PatternMatching matcher;
    matcher.SetFindWhat(U(findWhat));
    matcher.SetSearchMode(mode);
    matcher.SetMatchCase(matchCase);
    return matcher;
}

struct MatchCase
{
    const char *findWhat;
    Mode mode;
    bool matchCase;
    const char *text;
    int from; // 0 counts as 1
    int start; // 0: no match
    int end;
};

} // namespace

TEST(PatternMatching, FindsMatchPositions)
{
    // An empty match ends one before it starts: 'x*' from 2 in 'abc' gives 2 and 1. In pattern
    // mode, '<' and '>' anchor only at the pattern's edges, so 'a<b>c' is literal. '&' and '~'
    // take whole runs, so '~ing' misses 'sing'. A trailing '*' ran to the end of 'xabc', brackets
    // make '*' literal, and an unclosed list still works: 'x[ab' finds 'xb'.
    const MatchCase cases[] = {
        // Plain substrings, overlapping matches found by searching on from the next position.
        { "aa", Mode::Plain, false, "aaa", 0, 1, 2 },
        { "aa", Mode::Plain, false, "aaa", 2, 2, 3 },
        { "aa", Mode::Plain, false, "aaa", 3, 0, 0 },
        { "SMITH", Mode::Plain, false, "Smith", 0, 1, 5 },
        { "SMITH", Mode::Plain, true, "Smith", 0, 0, 0 },
        { "", Mode::Plain, false, "", 0, 1, 0 },
        { "", Mode::Plain, false, "x", 0, 0, 0 },
        // A code inside a word interrupts it: fields are searched as stored.
        { "bold", Mode::Plain, false, "b/b1old/b0", 0, 0, 0 },
        // Anchors.
        { "<smi", Mode::Patterns, false, "Smith", 0, 1, 3 },
        { "<smi", Mode::Patterns, false, "Goldsmith", 0, 0, 0 },
        { "<a", Mode::Patterns, false, "aa", 2, 0, 0 },
        { "son>", Mode::Patterns, false, "Johnson", 0, 5, 7 },
        { "son>", Mode::Patterns, false, "Johnsons", 0, 0, 0 },
        { "<smith>", Mode::Patterns, false, "Smith", 0, 1, 5 },
        { "a<b>c", Mode::Patterns, false, "xa<b>c", 0, 2, 6 },
        // Wildcards: «*» lazily, «?» any one, «#» a digit, «&» and «~» whole runs.
        { "1#", Mode::Patterns, false, "12", 0, 1, 2 },
        { "1#", Mode::Patterns, false, "1a2", 0, 0, 0 },
        { "p&", Mode::Patterns, false, "p123", 0, 1, 4 },
        { "p&3", Mode::Patterns, false, "p123", 0, 0, 0 },
        { "~ing", Mode::Patterns, false, "sing", 0, 0, 0 },
        { "~s", Mode::Patterns, false, "cats dogs", 0, 0, 0 },
        { "~", Mode::Patterns, false, "12 cats", 0, 4, 7 },
        { "c?t", Mode::Patterns, false, "the cut", 0, 5, 7 },
        { "a*c", Mode::Patterns, false, "xabcbc", 0, 2, 4 },
        { "a*c>", Mode::Patterns, false, "xabcbc", 0, 2, 6 },
        { "a*", Mode::Patterns, false, "xabc", 0, 2, 4 },
        { "*", Mode::Patterns, false, "", 0, 0, 0 },
        // Character lists and ranges, negated lists, a special character as a list.
        { "[a-c]at", Mode::Patterns, false, "bat", 0, 1, 3 },
        { "[a-c]at", Mode::Patterns, false, "rat", 0, 0, 0 },
        { "[!a-c]at", Mode::Patterns, false, "rat", 0, 1, 3 },
        { "[!a-c]at", Mode::Patterns, false, "bat", 0, 0, 0 },
        { "[*]", Mode::Patterns, false, "a*b", 0, 2, 2 },
        { "x[ab", Mode::Patterns, false, "xb", 0, 1, 2 },
        { "[A-Z]", Mode::Patterns, true, "abC", 0, 3, 3 },
        // Negation of the whole field: the field matches as a whole.
        { "!smith", Mode::Patterns, false, "Jones", 0, 1, 5 },
        { "!smith", Mode::Patterns, false, "Goldsmith", 0, 0, 0 },
        { "!smith", Mode::Patterns, false, "", 0, 1, 0 },
        // Alternatives; spaces around ".or." do not count, an upper-case ".OR." is text.
        { "smith .or. jones", Mode::Patterns, false, "Bob Jones", 0, 5, 9 },
        { "smith   .or.   jones", Mode::Patterns, false, "Smith", 0, 1, 5 },
        { "smith.OR.jones", Mode::Patterns, false, "jones", 0, 0, 0 },
        { "x .or. .or. jones", Mode::Patterns, false, "jones", 0, 0, 0 },
        // Empty patterns match empty fields only.
        { "", Mode::Patterns, false, "", 0, 1, 0 },
        { "", Mode::Patterns, false, "a", 0, 0, 0 },
        // Regular expressions.
        { "j[a-z]+n", Mode::RegularExpression, false, "Smith, John", 0, 8, 11 },
        { "J.HN", Mode::RegularExpression, true, "John", 0, 0, 0 },
        { "x*", Mode::RegularExpression, false, "abc", 2, 2, 1 },
    };
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.findWhat << " in " << c.text << " from " << c.from);
        PatternMatching matcher = Matcher(c.findWhat, c.mode, c.matchCase);
        matcher.SetTextToSearch(U(c.text));
        matcher.SetStartOffset(c.from);
        const bool matched = matcher.IsMatch();
        EXPECT_EQ(matched, c.start != 0);
        // Positions are compared only when the row expects a match, since a miss gives no
        // positions to check.
        if (matched && c.start != 0) {
            EXPECT_EQ(matcher.StartOffset(), c.start);
            EXPECT_EQ(matcher.MatchEnd(), c.end);
        }
    }
}

namespace {

struct ReplaceCase
{
    const char *findWhat;
    Mode mode;
    bool maintainCase;
    const char *replaceWith;
    const char *text;
    const char *result;
    // The length of the inserted text, e.g. 10 for 'John Smith' and 0 when the replacement is
    // empty.
    int replaceLength;
};

} // namespace

TEST(PatternMatching, BuildsReplacedText)
{
    // Braces in the find text capture groups, numbered by their opening brace, so '{~{#}}' on
    // 'ab1' gives 'ab1' then '1'. '{n}' in the replacement inserts group n and '{0}' the whole
    // match. With case kept, 'jim' takes the case of 'John', 'JOHN' or 'john'; without it, 'jim'
    // is inserted as typed.
    const ReplaceCase cases[] = {
        { "{~}, {~}", Mode::Patterns, false, "{2} {1}", "Smith, John", "John Smith", 10 },
        // Inserted text is not examined again for references.
        { "{~}", Mode::Patterns, false, "{1}{0}", "a{1}", "aa{1}", 2 },
        { "{~{#}}", Mode::Patterns, false, "<{1}|{2}|{3}>", "ab1", "<ab1|1|>", 8 },
        { "john", Mode::Plain, true, "jim", "Smith, John", "Smith, Jim", 3 },
        { "john", Mode::Plain, true, "jim", "SMITH, JOHN", "SMITH, JIM", 3 },
        { "john", Mode::Plain, true, "jim", "smith, john", "smith, jim", 3 },
        { "john", Mode::Plain, false, "jim", "Smith, John", "Smith, jim", 3 },
        { "John", Mode::Plain, false, "", "John", "", 0 },
        { "(\\w+), (\\w+)", Mode::RegularExpression, false, "{2} {1}", "Smith, John", "John Smith",
            10 },
    };
    for (const ReplaceCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.findWhat << " in " << c.text);
        PatternMatching matcher = Matcher(c.findWhat, c.mode);
        matcher.SetMaintainCase(c.maintainCase);
        matcher.SetReplaceWith(U(c.replaceWith));
        matcher.SetTextToSearch(U(c.text));
        ASSERT_TRUE(matcher.IsMatch());
        EXPECT_EQ(matcher.Replaced(), U(c.result));
        EXPECT_EQ(matcher.ReplaceLength(), c.replaceLength);
        // Replaced builds a new string; the searched text is left as it was.
        EXPECT_EQ(matcher.TextToSearch(), U(c.text));
    }
}

// Matching ignores case here, but the groups hold the text as stored. A group number past the last
// gives an empty string.
TEST(PatternMatching, GroupsKeepTheStoredCase)
{
    PatternMatching matcher = Matcher("{~}, {~}", Mode::Patterns);
    matcher.SetTextToSearch(U("Smith, John"));
    ASSERT_TRUE(matcher.IsMatch());
    EXPECT_EQ(matcher.GroupText(1), U("Smith"));
    EXPECT_EQ(matcher.GroupText(2), U("John"));
    EXPECT_EQ(matcher.GroupText(3), QString());
    EXPECT_EQ(matcher.MatchingText(), U("Smith, John"));
}

// MatchedWholeField is set by a negated pattern and cleared again once the find text has no '!'.
TEST(PatternMatching, NegatedMatchStandsForTheWholeField)
{
    PatternMatching matcher = Matcher("!smith", Mode::Patterns);
    matcher.SetTextToSearch(U("Jones"));
    ASSERT_TRUE(matcher.IsMatch());
    EXPECT_TRUE(matcher.MatchedWholeField());
    matcher.SetFindWhat(U("jon"));
    ASSERT_TRUE(matcher.IsMatch());
    EXPECT_FALSE(matcher.MatchedWholeField());
}

// SearchTextError explains why a find text cannot be used, and IsMatch then returns false. Each
// 'a?' counts as two parts, so 25 repeats make 50 and one more '?' makes 51.
TEST(PatternMatching, UnusableSearchTextsMatchNothingAndSayWhy)
{
    // 50 parts are allowed, 51 are not.
    const QString fifty = QStringLiteral("a?").repeated(25);
    PatternMatching matcher = Matcher("", Mode::Patterns);
    matcher.SetFindWhat(fifty);
    matcher.SetTextToSearch(QStringLiteral("ab").repeated(25));
    EXPECT_TRUE(matcher.SearchTextError().isEmpty());
    EXPECT_TRUE(matcher.IsMatch());
    matcher.SetFindWhat(fifty + u'?');
    EXPECT_TRUE(matcher.SearchTextError().contains(U("more than 50 parts")));
    EXPECT_FALSE(matcher.IsMatch());

    // A regular expression that does not compile reports its error instead of matching.
    PatternMatching broken = Matcher("(a", Mode::RegularExpression);
    broken.SetTextToSearch(U("(a"));
    EXPECT_TRUE(broken.SearchTextError().startsWith(U("The regular expression is not valid")));
    EXPECT_FALSE(broken.IsMatch());
}

TEST(PatternMatching, HostileWildcardPatternsEndQuickly)
{
    // Without remembering failed positions this pattern takes about 5000^24 steps.
    QString pattern;
    for (int i = 0; i < 24; ++i)
        pattern += QStringLiteral("*a");
    pattern += QStringLiteral("*b");
    PatternMatching matcher = Matcher("", Mode::Patterns);
    matcher.SetFindWhat(pattern);
    matcher.SetTextToSearch(QString(5000, u'a'));
    EXPECT_FALSE(matcher.IsMatch());
    // With a 'b' appended, the stars still reach it and the match runs from 1 to 5001.
    matcher.SetTextToSearch(QString(5000, u'a') + u'b');
    EXPECT_TRUE(matcher.IsMatch());
    EXPECT_EQ(matcher.StartOffset(), 1);
    EXPECT_EQ(matcher.MatchEnd(), 5001);
}
