/*
 * Converts '|'-separated description and pattern pairs into Qt name-filter entries.
 */
#include "ui/common/FileDialogFilter.h"

#include <QRegularExpression>

namespace tav {

QStringList FileDialogFilter::ToQt(const QString &filter)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A trailing description without its pattern is dropped, because the loop needs both members
    // of a pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // For example, 'Text (*.txt)|*.txt;*.log' gives 'Text (*.txt *.log)'.
        description.remove(trailingPatterns);
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        filters.append(
            description.trimmed() + QStringLiteral(" (") + patterns.join(u' ').trimmed() + u')');
    }
    return filters;
}

} // namespace tav
