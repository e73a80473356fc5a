#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

namespace tav {

class Configuration;
class StyleKeyReader;
struct IndexStyle;

// One stored setting of the index style: its section, its key, and the member of IndexStyle
// it is bound to with the member's type and default. Reading, writing and defaulting all go
// through the same entry, so the stored names and the defaults are written down only once.
class StyleKey
{
public:
    template <typename T> using Member = std::function<T &(IndexStyle &)>;

    struct Boolean
    {
        Member<bool> Field;
        bool Default = false;
    };
    struct Integer
    {
        Member<int> Field;
        int Default = 0;
        int Minimum = std::numeric_limits<int>::min();
        int Maximum = std::numeric_limits<int>::max();
    };
    // Single precision, stored with the store's single form (" 1.5").
    struct Single
    {
        Member<float> Field;
        float Default = 0;
    };
    struct Text
    {
        Member<QString> Field;
        QString Default;
    };
    // A list stored as one text joined with Joiner. With Slots > 0 the list always has that
    // many entries (missing ones empty, extra ones dropped); otherwise an empty text is an
    // empty list. With JoinerRequired a stored text without the joiner leaves every slot empty.
    struct List
    {
        Member<QStringList> Field;
        QStringList Default;
        QString Joiner;
        int Slots = 0;
        bool JoinerRequired = false;
    };
    using Binding = std::variant<Boolean, Integer, Single, Text, List>;

    StyleKey(QString section, QString key, Binding binding);

    const QString &Section() const { return m_section; }
    const QString &Key() const { return m_key; }
    const Binding &Bound() const { return m_binding; }

    void Read(StyleKeyReader &reader, IndexStyle &style) const;
    void Write(Configuration &store, const IndexStyle &style) const;
    void ApplyDefault(IndexStyle &style) const;

    // The same member under another section or key, or with another default (which must
    // have the member's type exactly; any other type changes nothing).
    StyleKey InSection(const QString &section) const;
    StyleKey Renamed(const QString &key) const;
    template <typename T> StyleKey WithDefault(const T &value) const
    {
        StyleKey changed = *this;
        std::visit(
            [&value](auto &binding) {
                if constexpr (std::is_same_v<T, decltype(binding.Default)>)
                    binding.Default = value;
            },
            changed.m_binding);
        return changed;
    }

    // Text of a list in its stored form, and back.
    static QString JoinList(const List &list, const QStringList &items);
    static QStringList SplitList(const List &list, const QString &text);

private:
    QString m_section;
    QString m_key;
    Binding m_binding;
};

} // namespace tav
