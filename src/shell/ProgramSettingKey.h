#pragma once

#include <QString>

#include <functional>

namespace tav {

class Configuration;
class StyleKeyReader;
struct ProgramSettings;

// One entry of the program settings file: its section, its key, how its value is written,
// and the member of ProgramSettings it is bound to. The member's value before reading is the
// default, so defaults are written down once, in ProgramSettings.
class ProgramSettingKey
{
public:
    // Boolean: "True"/"False"; Flag: a Boolean written "-1"/"0"; Number: decimal; Text as is.
    enum class Kind { Boolean, Flag, Number, Text };
    template <typename T> using Member = std::function<T &(ProgramSettings &)>;

    ProgramSettingKey(QString section, QString key, Member<bool> member, Kind kind = Kind::Boolean);
    ProgramSettingKey(QString section, QString key, Member<int> member);
    ProgramSettingKey(QString section, QString key, Member<QString> member);

    const QString &Section() const { return m_section; }
    const QString &Key() const { return m_key; }
    Kind ValueKind() const { return m_kind; }

    // Reads the stored value, or writes and keeps the member's value when there is none.
    void Read(StyleKeyReader &reader, ProgramSettings &settings) const;
    void Write(Configuration &store, const ProgramSettings &settings) const;

private:
    QString m_section;
    QString m_key;
    Kind m_kind;
    Member<bool> m_bool;
    Member<int> m_int;
    Member<QString> m_text;
};

} // namespace tav
