#include "text/FormattedTextTidy.h"

#include <gtest/gtest.h>

namespace {

using tav::FormattedTextTidy;

struct TidyCase
{
    const char *read;
    const char *tidied;
};

class FormattedTextTidyTest : public testing::TestWithParam<TidyCase>
{
};

TEST_P(FormattedTextTidyTest, CleansWhatTheBoxReadBack)
{
    EXPECT_EQ(FormattedTextTidy::Tidy(QString::fromUtf8(GetParam().read)),
        QString::fromUtf8(GetParam().tidied));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormattedTextTidyTest,
    testing::Values(
        // Short texts and texts without codes stand as they are.
        TidyCase { "/b", "/b" }, TidyCase { "and/or", "and/or" },
        // Formats switched on and off again without typing.
        TidyCase { "/b1/b0abc", "abc" }, TidyCase { "a/i1/i0b/u1/u0c", "abc" },
        // Opening codes at the end format nothing.
        TidyCase { "abc/b1/i1", "abc" },
        // A closing code at the end goes with its opening code when only codes stand between.
        TidyCase { "abc/b1/f2/b0", "abc/f2/f0" },
        // What is left open is closed at the end, the last opened closed first.
        TidyCase { "/b1x/i1y", "/b1x/i1y/i0/b0" },
        // A closing code that closes nothing is dropped.
        TidyCase { "x/i1/b0y", "x/i1y/i0" },
        // Closing codes come before opening codes next to them.
        TidyCase { "/b1ab/i1/b0cd/i0", "/b1ab/b0/i1cd/i0" },
        // Two openings may share one closing code.
        TidyCase { "/b1x/b1y/b0z", "/b1x/b1y/b0z" },
        // A second alternate font is a code like the others.
        TidyCase { "/f2abc/f0", "/f2abc/f0" }));

} // namespace
