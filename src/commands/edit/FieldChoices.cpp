/*
 * Builds the list of heading-level names a command offers, and the caption for its join text, from
 * the operation name. FieldNamed and Completion then look typed text up in that list. A field
 * number is the list position plus m_firstField, so when Main is left out, Sub1 at position 0
 * still maps to field 2.
 */
#include "commands/edit/FieldChoices.h"

#include <algorithm>

namespace tav {

namespace {

const QStringList &LevelNames()
{
    static const QStringList names = { QStringLiteral("Main"), QStringLiteral("Sub1"),
        QStringLiteral("Sub2"), QStringLiteral("Sub3") };
    return names;
}

} // namespace

FieldChoices::FieldChoices(const QString &operation, int subheadingLevels)
{
    if (operation == QStringLiteral("Demote")) {
        // Takes the first n names, with n clamped to 0..3, so Sub3 is never offered. With 2 levels
        // the choices are Main and Sub1; with 5 they are Main to Sub2.
        m_names = LevelNames().mid(0, std::clamp(subheadingLevels, 0, 3));
        m_textCaption = QStringLiteral("&Demote With:");
        return;
    }
    if (operation == QStringLiteral("Promote") || operation == QStringLiteral("Combine")
        || operation == QStringLiteral("Shift Left To Main")) {
        // Main is dropped and m_firstField becomes 2, so Sub1 at position 0 still answers as field
        // 2.
        m_names = LevelNames().mid(1);
        m_firstField = 2;
        if (operation == QStringLiteral("Promote"))
            m_textCaption = QStringLiteral("&Promote With:");
        return;
    }
    m_names = LevelNames();
}

int FieldChoices::FieldNamed(const QString &text) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        // Only text is trimmed, so " sub1 " finds Sub1; the stored names have no spaces to trim.
        if (m_names.at(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return m_firstField + int(i);
    }
    return 0;
}

QString FieldChoices::Completion(const QString &typed) const
{
    if (typed.isEmpty())
        return QString();
    for (const QString &name : m_names) {
        if (name.startsWith(typed, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

} // namespace tav
