#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tav {

class Configuration;
class StyleKey;
struct IndexStyle;

// The index styles a user saved under a name, kept in the program settings file: section
// "UserFormatInfo" counts the sections ever made, and each style has a section "UserFormat"
// plus its number with the name, the layout number, the separator switch, the subheading
// levels and the prefix and suffix table. Deleting only renames a section to "<deleted>", so
// sections are never renumbered. Names are compared ignoring case.
class UserStyles
{
public:
    static QString DeletedName(); // "<deleted>"

    UserStyles(Configuration &store, QString settingsPath);

    // Names of the saved styles in file order, without deleted ones.
    QStringList Names();
    bool Contains(const QString &name);
    // Copies the saved style into style (table, Include Separators, Subheading Levels and the
    // saved Index Style number); false when there is no style of that name.
    bool Load(const QString &name, IndexStyle &style);
    // Overwrites the style of that name or adds a new section; false for an empty name or
    // "<deleted>", and when the settings file cannot be opened.
    bool Save(const QString &name, const IndexStyle &style);
    // False when there is no style of that name.
    bool Delete(const QString &name);

    // The keys of one user style section.
    static std::vector<StyleKey> SectionKeys(int number);

private:
    // Runs work on the open settings file and closes it again, also when work throws; false
    // when the file cannot be opened.
    template <typename Work> bool WithOpenFile(Work work);
    // Number of the section holding name, or 0; the file must be open.
    int SectionOf(const QString &name);
    int Count();
    static bool IsUsableName(const QString &name);

    Configuration &m_store;
    QString m_settingsPath;
};

} // namespace tav
