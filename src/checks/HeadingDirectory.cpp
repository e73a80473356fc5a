#include "checks/HeadingDirectory.h"

#include "checks/CrossReference.h"

#include <QStringList>

#include <algorithm>

namespace tav {

namespace {

// "felines (domestic)" as "felines"; other text as it is.
QString WithoutTrailingParens(const QString &heading)
{
    if (!heading.endsWith(u')'))
        return heading;
    const qsizetype open = heading.lastIndexOf(QStringLiteral(" ("));
    return open > 0 ? heading.left(open) : heading;
}

// A generic reference ("see also names of individual birds") names a kind of heading, not
// one heading; it is set in italics to say so.
bool IsGeneric(const QString &target)
{
    const QString trimmed = target.trimmed();
    return trimmed.startsWith(QStringLiteral("/i1"), Qt::CaseInsensitive)
        && trimmed.endsWith(QStringLiteral("/i0"), Qt::CaseInsensitive)
        && trimmed.indexOf(QStringLiteral("/i0"), 0, Qt::CaseInsensitive) == trimmed.size() - 3;
}

bool HasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

HeadingDirectory::HeadingDirectory(const std::vector<ScanRecord> &records, bool ignoreTextInParens)
{
    m_paths.reserve(records.size());
    for (const ScanRecord &record : records) {
        QString path;
        QString pathWithoutParens;
        for (int level = 0; level < record.Depth(); ++level) {
            const QString heading
                = CrossReference::ComparisonForm(record.headings[static_cast<size_t>(level)]);
            const QString joiner = level == 0 ? QString() : QStringLiteral(", ");
            path += joiner + heading;
            m_paths.push_back(path);
            if (ignoreTextInParens) {
                pathWithoutParens += joiner + WithoutTrailingParens(heading);
                m_paths.push_back(pathWithoutParens);
            }
        }
    }
    std::sort(m_paths.begin(), m_paths.end());
    m_paths.erase(std::unique(m_paths.begin(), m_paths.end()), m_paths.end());
}

QString HeadingDirectory::PathOf(const ScanRecord &record, int depth)
{
    QStringList parts;
    for (int level = 0; level < depth; ++level)
        parts.append(CrossReference::ComparisonForm(record.headings[static_cast<size_t>(level)]));
    return parts.join(QStringLiteral(", "));
}

bool HeadingDirectory::HasPath(const QString &comparisonPath) const
{
    return std::binary_search(m_paths.begin(), m_paths.end(), comparisonPath);
}

bool HeadingDirectory::Names(const QString &target) const
{
    if (IsGeneric(target))
        return true;
    // Two references in one record are a fault of their own; each is still looked up.
    const QStringList targets = target.split(u';', Qt::SkipEmptyParts);
    return !targets.isEmpty()
        && std::all_of(targets.begin(), targets.end(), [this](const QString &one) {
               QString path = CrossReference::ComparisonForm(one);
               if (path.startsWith(u'"'))
                   path.remove(0, 1);
               if (NamesPath(path))
                   return true;
               // "see Yeas and Nays, § 38" points at the heading and adds where to read under it.
               const qsizetype lastComma = path.lastIndexOf(QStringLiteral(", "));
               return lastComma > 0 && HasDigit(path.mid(lastComma))
                   && NamesPath(path.left(lastComma));
           });
}

bool HeadingDirectory::NamesPath(const QString &path) const
{
    return !path.isEmpty()
        && (HasPath(path) || HasPrefixFollowedBy(path, u' ') || HasPrefixFollowedBy(path, u','));
}

bool HeadingDirectory::HasPrefixFollowedBy(const QString &path, QChar next) const
{
    const QString prefix = path + next;
    const auto found = std::lower_bound(m_paths.begin(), m_paths.end(), prefix);
    return found != m_paths.end() && found->startsWith(prefix);
}

} // namespace tav
