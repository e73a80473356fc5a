/*
 * Reads and writes one program setting through an accessor to its ProgramSettings member. Each
 * constructor stores the accessor in the slot for its type and fixes the kind: Number and Text are
 * set by their constructors, while the bool constructor takes Boolean or Flag. Read and Write
 * switch on the kind and call only that slot's accessor; the other slots stay empty.
 */
#include "shell/ProgramSettingKey.h"

#include "generation/StyleKeyReader.h"
#include "shell/ProgramSettings.h"
#include "storage/Configuration.h"

namespace tav {

namespace {

// This is the value stored for true in Flag entries. When read, any nonzero value counts as true.
constexpr int FlagTrue = -1;

} // namespace

ProgramSettingKey::ProgramSettingKey(QString section, QString key, Member<bool> member, Kind kind)
    : m_section(std::move(section))
    , m_key(std::move(key))
    , m_kind(kind)
    , m_bool(std::move(member))
{
}

ProgramSettingKey::ProgramSettingKey(QString section, QString key, Member<int> member)
    : m_section(std::move(section))
    , m_key(std::move(key))
    , m_kind(Kind::Number)
    , m_int(std::move(member))
{
}

ProgramSettingKey::ProgramSettingKey(QString section, QString key, Member<QString> member)
    : m_section(std::move(section))
    , m_key(std::move(key))
    , m_kind(Kind::Text)
    , m_text(std::move(member))
{
}

void ProgramSettingKey::Read(StyleKeyReader &reader, ProgramSettings &settings) const
{
    switch (m_kind) {
    case Kind::Boolean: {
        bool &value = m_bool(settings);
        reader.ReadBool(m_section, m_key, value, value);
        break;
    }
    case Kind::Flag: {
        bool &value = m_bool(settings);
        // The member's current value, as -1 or 0, is both the default and the output. A missing
        // entry therefore leaves the member as it was, and a stored "5" reads back as true.
        int stored = value ? FlagTrue : 0;
        reader.ReadInt(m_section, m_key, stored, stored);
        value = stored != 0;
        break;
    }
    case Kind::Number: {
        int &value = m_int(settings);
        reader.ReadInt(m_section, m_key, value, value);
        break;
    }
    case Kind::Text: {
        QString &value = m_text(settings);
        // The default is a copy, so it stays the member's old value even while the reader writes
        // into value.
        reader.ReadText(m_section, m_key, value, QString(value));
        break;
    }
    }
}

void ProgramSettingKey::Write(Configuration &store, const ProgramSettings &settings) const
{
    // The members are bound for reading and writing alike; writing only reads them.
    ProgramSettings &source = const_cast<ProgramSettings &>(settings);
    switch (m_kind) {
    case Kind::Boolean:
        store.PutEntry(m_section, m_key, m_bool(source));
        break;
    case Kind::Flag:
        // Flags are written as -1 or 0, the form Read expects.
        store.PutEntry(m_section, m_key, m_bool(source) ? FlagTrue : 0);
        break;
    case Kind::Number:
        store.PutEntry(m_section, m_key, m_int(source));
        break;
    case Kind::Text:
        store.PutEntry(m_section, m_key, m_text(source));
        break;
    }
}

} // namespace tav
