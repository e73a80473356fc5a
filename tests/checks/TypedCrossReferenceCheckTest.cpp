/*
 * Builds an index holding "felines" and "Dogs, diseases of", then checks the verdict
 * TypedCrossReferenceCheck gives for each page text, including how it splits a long reference into
 * headings.
 */
#include "checks/TypedCrossReferenceCheck.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

using Verdict = TypedCrossReferenceCheck::Verdict;

TEST(TypedCrossReferenceCheckTest, FindsTheNamedHeading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("typed.tvx"));
    int status = 0;
    ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status));
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    ASSERT_TRUE(index.AddEntry(QStringLiteral("felines"), {}, {}, {}, QStringLiteral("3"), status));
    ASSERT_TRUE(index.AddEntry(QStringLiteral("Dogs"), QStringLiteral("diseases of"), {}, {},
        QStringLiteral("7"), status));
    index.SetSortMode(IndexData::Sorted);
    index.OpenDynaset();

    const struct
    {
        const char16_t *page;
        Verdict verdict;
    } cases[] = {
        { u"12", Verdict::NotCrossReference },
        { u"see ", Verdict::Malformed },
        { u"see , diet", Verdict::Malformed },
        { u"see felines", Verdict::Exists },
        { u"see also Dogs, diseases of", Verdict::Exists },
        { u"see dogs, Diseases of", Verdict::ExistsInOtherCase },
        { u"see canines", Verdict::Missing },
        { u"see Dogs, diet", Verdict::Missing },
    };
    for (const auto &one : cases) {
        const QString page = QString::fromUtf16(one.page);
        EXPECT_EQ(TypedCrossReferenceCheck::Check(index, page).verdict, one.verdict)
            << page.toStdString();
    }
    const auto parts
        = TypedCrossReferenceCheck::Check(index, QStringLiteral("see a, b, c, d, e")).headings;
    // The fourth heading keeps the rest of the text, commas included.
    EXPECT_EQ(parts[3], QStringLiteral("d, e"));
}

} // namespace
} // namespace tav
