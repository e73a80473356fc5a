/*
 * Maps the fields of a source row to record targets by 1-based positions. ForFieldCount and
 * ForVersion3 derive a mapping from the field count, MatchNames then overrides it from header
 * names, and Apply reads each row through it into a SourceEntry.
 */
#include "exchange/FieldMapping.h"

#include <algorithm>

namespace tav {

namespace {

const std::array<QStringList, FieldMapping::TargetCount> &TargetNames()
{
    // The lists follow the order of Target, since they are indexed by target.
    static const std::array<QStringList, FieldMapping::TargetCount> names = {
        QStringList { QStringLiteral("topic"), QStringLiteral("main") },
        QStringList { QStringLiteral("sub1"), QStringLiteral("subtopic") },
        QStringList { QStringLiteral("sub2"), QStringLiteral("subsubtopic") },
        QStringList { QStringLiteral("sub3") },
        QStringList { QStringLiteral("volume") },
        QStringList { QStringLiteral("page") },
    };
    return names;
}

} // namespace

FieldMapping FieldMapping::ForFieldCount(int count)
{
    FieldMapping mapping;
    if (count <= 0)
        return mapping;
    // Count 4 gives three headings at fields 1 to 3 and Page at 4. Count 1 gives no headings, yet
    // max(...,1) still maps Main to field 1 while Page stays unmapped. Count 8 maps Main to Sub3
    // at 1 to 4, Volume at 5 and Page at 6, and leaves fields 7 and 8 unused.
    const int headings = count >= 6 ? 4 : std::min(count - 1, 4);
    for (int level = 0; level < std::max(headings, 1); ++level)
        mapping.fields[std::size_t(Main + level)] = level + 1;
    if (count >= 6)
        mapping.fields[Volume] = 5;
    if (count >= 2)
        mapping.fields[Page] = count >= 6 ? 6 : count;
    return mapping;
}

FieldMapping FieldMapping::ForVersion3(int count)
{
    FieldMapping mapping;
    if (count == 3) {
        mapping.fields[Main] = 1;
        mapping.fields[Sub1] = 2;
        mapping.fields[Page] = 3;
    }
    return mapping;
}

void FieldMapping::MatchNames(const QStringList &names)
{
    for (int target = 0; target < TargetCount; ++target) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Names are lower-cased but not trimmed. When several fields match, the first one
            // wins.
            if (TargetNames()[std::size_t(target)].contains(names[i].toLower())) {
                fields[std::size_t(target)] = int(i + 1);
                break;
            }
        }
    }
}

std::optional<FieldMapping::Target> FieldMapping::TargetNamed(const QString &name)
{
    static const QStringList names
        = { QStringLiteral("main"), QStringLiteral("sub1"), QStringLiteral("sub2"),
              QStringLiteral("sub3"), QStringLiteral("volume"), QStringLiteral("page") };
    // The match is exact and case-sensitive. The index becomes the target because the list follows
    // the order of Target.
    const qsizetype index = names.indexOf(name);
    if (index < 0)
        return std::nullopt;
    return Target(index);
}

bool FieldMapping::IsEmpty() const
{
    for (const int field : fields) {
        if (field > 0)
            return false;
    }
    return true;
}

SourceEntry FieldMapping::Apply(const QStringList &row, const QString &volumeSeparator) const
{
    const auto field = [&](Target target) {
        const int position = fields[target];
        // An unmapped target, or a position past the row's end, yields an empty field.
        return position > 0 && position <= row.size() ? row[position - 1].trimmed() : QString();
    };
    SourceEntry entry;
    for (int level = 0; level < SourceEntry::HeadingLevels; ++level)
        entry.headings[std::size_t(level)] = field(Target(Main + level));
    const QString volume = field(Volume);
    const QString page = field(Page);
    // One page is always appended, even an empty one. The separator is used only when there is a
    // volume.
    entry.pages.append(volume.isEmpty() ? page : volume + volumeSeparator + page);
    return entry;
}

} // namespace tav
