#pragma once

#include "checks/ScanRecord.h"

#include <QString>

#include <vector>

namespace tav {

// Every heading of the index that a cross-reference can point at: each main heading and
// each heading path under it ("cats, diseases of"), in the comparison form of
// CrossReference, so that formatting and case do not hide a target.
class HeadingDirectory
{
public:
    // ignoreTextInParens: a heading ending in " (...)" also answers to the text before it.
    HeadingDirectory(const std::vector<ScanRecord> &records, bool ignoreTextInParens);

    // Whether target (as written after "see " or "see also ") names a heading: exactly, or
    // as the opening words of a longer heading ("see Forms" finds "Forms of motions"), which
    // leads the reader to the right place as well.
    bool Names(const QString &target) const;
    // Only whole headings count.
    bool HasPath(const QString &comparisonPath) const;

    // The comparison form of a record's first depth headings, joined with ", ".
    static QString PathOf(const ScanRecord &record, int depth);

private:
    bool NamesPath(const QString &path) const;
    bool HasPrefixFollowedBy(const QString &path, QChar next) const;

    std::vector<QString> m_paths; // sorted, without repeats
};

} // namespace tav
