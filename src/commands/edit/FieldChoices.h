#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The fields a command lets the user pick, by its operation name ("Promote", "Demote",
// "Combine", "Shift Left To Main", or empty for the formatting commands), and the caption
// of the text the command joins or splits with (empty when it takes none). Fields are named
// by level: 1 Main to 4 Sub3; 0 picks nothing.
class FieldChoices
{
public:
    // subheadingLevels (0 to 3) limits the levels Demote offers.
    FieldChoices(const QString &operation, int subheadingLevels);

    const QStringList &Names() const { return m_names; }
    const QString &TextCaption() const { return m_textCaption; }
    // The field whose name matches text in any case; 0 when none does.
    int FieldNamed(const QString &text) const;
    // The first name that begins with typed in any case; empty when none does.
    QString Completion(const QString &typed) const;

private:
    QStringList m_names;
    int m_firstField = 1;
    QString m_textCaption;
};

} // namespace tav
