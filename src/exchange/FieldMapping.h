#pragma once

#include "exchange/SourceEntry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tav {

// Which field of a source row fills which field of a record: a field position counted from
// 1 per target, 0 where the target is not mapped.
struct FieldMapping
{
    enum Target { Main, Sub1, Sub2, Sub3, Volume, Page, TargetCount };

    std::array<int, TargetCount> fields {};

    // By the number of fields: 1 Main; 2 Main, Page; 3 Main, Sub1, Page; 4 adds Sub2; 5 adds
    // Sub3; 6 or more Main to Sub3, Volume, Page.
    static FieldMapping ForFieldCount(int count);
    // Tables of the program's version 3 are mapped only when they have the three fields
    // Main, Sub1 and Page.
    static FieldMapping ForVersion3(int count);
    // Points each target at the field whose name, lower-cased, is one of its names ("topic"
    // or "main", "sub1" or "subtopic", "sub2" or "subsubtopic", "sub3", "volume", "page");
    // targets without such a field keep their field.
    void MatchNames(const QStringList &names);

    // The target called name ("main", "sub1", "sub2", "sub3", "volume", "page").
    static std::optional<Target> TargetNamed(const QString &name);
    bool IsEmpty() const;

    // The entry of one row: each mapped target takes its trimmed field (empty when the row
    // is shorter); a volume is joined to the page with the volume separator.
    SourceEntry Apply(const QStringList &row, const QString &volumeSeparator) const;
};

} // namespace tav
