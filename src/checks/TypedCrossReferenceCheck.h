#pragma once

#include <QString>

#include <array>

namespace tav {

class IndexData;

// The check of a cross-reference just typed into a new row: does the heading it names
// exist? Looks the target up by sort key, so it costs one search whatever the index's size.
class TypedCrossReferenceCheck
{
public:
    enum class Verdict {
        NotCrossReference, // the page holds no "see" reference: nothing to check
        Malformed, // nothing names a heading after "see"
        Exists,
        ExistsInOtherCase, // found, but written in other capitals than the heading
        Missing,
    };

    struct Result
    {
        Verdict verdict = Verdict::NotCrossReference;
        QString target;
        // The target cut at ", " into Main ... Sub3, for adding the missing heading.
        std::array<QString, 4> headings;
    };

    // sorted: a cursor in sorted order; it is moved by the search.
    static Result Check(IndexData &sorted, const QString &page);

    // "The reference to '...' does not exist." and the case warning, as shown.
    static QString MissingText(const QString &target);
    static QString OtherCaseText(const QString &target);
};

} // namespace tav
