/*
 * Stores named index styles as numbered sections of a settings file reached through Configuration.
 * Each public method opens the file with WithOpenFile, does its lookups with Count and SectionOf
 * while the file is open, and closes it again. SectionKeys yields the keys that Load reads and
 * Save writes, so both handle the same set. Section numbers are never reused: Save appends at
 * Count() + 1, and Delete only overwrites the name.
 */
#include "generation/UserStyles.h"

#include "generation/IndexStyle.h"
#include "generation/StyleKey.h"
#include "generation/StyleKeyReader.h"
#include "generation/StyleKeys.h"
#include "storage/Configuration.h"

#include <QFileInfo>

#include <algorithm>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString InfoSection = u"UserFormatInfo"_s;
const QString CountKey = u"Count"_s;
const QString NameKey = u"Name"_s;

QString SectionName(int number)
{
    return u"UserFormat"_s + QString::number(number);
}

} // namespace

QString UserStyles::DeletedName()
{
    return u"<deleted>"_s;
}

UserStyles::UserStyles(Configuration &store, QString settingsPath)
    : m_store(store)
    , m_settingsPath(std::move(settingsPath))
{
}

std::vector<StyleKey> UserStyles::SectionKeys(int number)
{
    // The three Style keys are taken from the Style section of the current set and moved into this
    // section, so they keep the defaults of the index configuration.
    const QString section = SectionName(number);
    std::vector<StyleKey> keys;
    for (const QString &key : { u"Index Style"_s, u"Include Separators"_s, u"Subheading Levels"_s })
        keys.push_back(StyleKeys::Find(u"Style"_s, key)->InSection(section));
    // Unlike the index configuration, a user style without a stored table has only the new
    // line of Prefix1 and no conditions at all.
    for (const StyleKey &key : StyleKeys::AffixKeys(section))
        keys.push_back(
            key.Key().endsWith(u"PrefixCond1"_s) ? key.WithDefault(int(PrefixNever)) : key);
    return keys;
}

template <typename Work> bool UserStyles::WithOpenFile(Work work)
{
    // A missing file is created before opening so that Save has a file in which to add the first
    // section.
    if (!QFileInfo::exists(m_settingsPath))
        m_store.Create(m_settingsPath);
    if (!m_store.OpenCfg(m_settingsPath))
        return false;
    // When work throws, the file is closed and the exception rethrown. The result reports only
    // whether the file opened, not what work found.
    try {
        work();
    } catch (...) {
        m_store.CloseCfg();
        throw;
    }
    m_store.CloseCfg();
    return true;
}

int UserStyles::Count()
{
    int count = 0;
    // A missing key leaves 0. After the clamp, a stored Count of 500 in a 40-line file gives 40,
    // and -3 gives 0.
    m_store.GetEntry(InfoSection, CountKey, count, 0);
    // Every section takes at least its header line, so a larger count is damage, and looking
    // through it would only add empty sections.
    return std::clamp(count, 0, int(m_store.Lines().size()));
}

bool UserStyles::IsUsableName(const QString &name)
{
    // Empty names and the deleted marker in any case, such as "<DELETED>", cannot name a style, so
    // a deleted section is never found by name.
    return !name.isEmpty() && name.compare(DeletedName(), Qt::CaseInsensitive) != 0;
}

int UserStyles::SectionOf(const QString &name)
{
    if (!IsUsableName(name))
        return 0;
    const int count = Count();
    // Sections are searched from 1 upward, so when two sections carry the same name (case aside),
    // the lower number wins.
    for (int number = 1; number <= count; ++number) {
        QString stored;
        m_store.GetEntry(SectionName(number), NameKey, stored, QString());
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return number;
    }
    return 0;
}

QStringList UserStyles::Names()
{
    QStringList names;
    WithOpenFile([&] {
        const int count = Count();
        for (int number = 1; number <= count; ++number) {
            QString name;
            m_store.GetEntry(SectionName(number), NameKey, name, QString());
            // A section without a name could never be chosen by it.
            if (IsUsableName(name))
                names << name;
        }
    });
    return names;
}

bool UserStyles::Contains(const QString &name)
{
    bool found = false;
    // found stays false when the file cannot be opened, so an unreadable file reads as "not
    // contained".
    WithOpenFile([&] { found = SectionOf(name) > 0; });
    return found;
}

bool UserStyles::Load(const QString &name, IndexStyle &style)
{
    bool found = false;
    WithOpenFile([&] {
        // style is touched only once a section is found, so a missing name leaves it unchanged.
        const int number = SectionOf(name);
        if (number == 0)
            return;
        StyleKeyReader reader(m_store);
        for (const StyleKey &key : SectionKeys(number))
            key.Read(reader, style);
        found = true;
    });
    return found;
}

bool UserStyles::Save(const QString &name, const IndexStyle &style)
{
    if (!IsUsableName(name))
        return false;
    return WithOpenFile([&] {
        // An existing name keeps its number and is overwritten in place. A new name takes the next
        // number: with Count 3, one of those sections deleted, it still gets section 4.
        int number = SectionOf(name);
        if (number == 0) {
            number = Count() + 1;
            m_store.PutEntry(InfoSection, CountKey, number);
        }
        m_store.PutEntry(SectionName(number), NameKey, name);
        for (const StyleKey &key : SectionKeys(number))
            key.Write(m_store, style);
    });
}

bool UserStyles::Delete(const QString &name)
{
    bool found = false;
    WithOpenFile([&] {
        const int number = SectionOf(name);
        if (number == 0)
            return;
        // Only the name is replaced; the rest of the section stays in the file and Count does not
        // drop.
        m_store.PutEntry(SectionName(number), NameKey, DeletedName());
        found = true;
    });
    return found;
}

} // namespace tav
