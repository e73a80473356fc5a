/*
 * Carries out the three uses of one stored setting. Read pulls the value through a StyleKeyReader
 * into the bound IndexStyle member, Write puts the member into the Configuration, and ApplyDefault
 * sets the member to the binding's default. Each of them visits the binding variant with one
 * lambda per kind of value. Lists travel as one joined text, converted by JoinList and SplitList.
 */
#include "generation/StyleKey.h"

#include "generation/StyleKeyReader.h"
#include "storage/Configuration.h"

namespace tav {

namespace {

// Merges several lambdas into one callable that has all their call operators, so std::visit picks
// the one taking the variant's current alternative.
template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Spelled out for clang before 17, which does not deduce an aggregate's arguments.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

StyleKey::StyleKey(QString section, QString key, Binding binding)
    : m_section(std::move(section))
    , m_key(std::move(key))
    , m_binding(std::move(binding))
{
}

QString StyleKey::JoinList(const List &list, const QStringList &items)
{
    return items.join(list.Joiner);
}

QStringList StyleKey::SplitList(const List &list, const QString &text)
{
    // QString::split would turn empty text into one empty entry; an unslotted list reads it as no
    // entries instead.
    if (list.Slots <= 0)
        return text.isEmpty() ? QStringList() : text.split(list.Joiner);
    QStringList items;
    // Example with joiner tab and 3 slots: "x" gives three empty entries with JoinerRequired, and
    // {"x", "", ""} without it. "a\tb\tc\td" drops "d".
    if (!list.JoinerRequired || text.contains(list.Joiner))
        items = text.split(list.Joiner);
    items.resize(list.Slots);
    return items;
}

void StyleKey::Read(StyleKeyReader &reader, IndexStyle &style) const
{
    std::visit(
        Overloaded {
            [&](const Boolean &b) { reader.ReadBool(m_section, m_key, b.Field(style), b.Default); },
            [&](const Integer &i) {
                reader.ReadInt(m_section, m_key, i.Field(style), i.Default, i.Minimum, i.Maximum);
            },
            [&](const Single &s) {
                reader.ReadSingle(m_section, m_key, s.Field(style), s.Default);
            },
            [&](const Text &t) { reader.ReadText(m_section, m_key, t.Field(style), t.Default); },
            [&](const List &l) {
                // The current list is joined first, so a failed read, which leaves text untouched,
                // splits back into the list already held.
                QString text = JoinList(l, l.Field(style));
                reader.ReadText(m_section, m_key, text, JoinList(l, l.Default));
                l.Field(style) = SplitList(l, text);
            },
        },
        m_binding);
}

void StyleKey::Write(Configuration &store, const IndexStyle &style) const
{
    // The members are bound for reading and writing alike; writing only reads them.
    IndexStyle &source = const_cast<IndexStyle &>(style);
    std::visit(
        Overloaded {
            [&](const Boolean &b) { store.PutEntry(m_section, m_key, b.Field(source)); },
            [&](const Integer &i) { store.PutEntry(m_section, m_key, i.Field(source)); },
            [&](const Single &s) { store.PutSingle(m_section, m_key, s.Field(source)); },
            [&](const Text &t) { store.PutEntry(m_section, m_key, t.Field(source)); },
            [&](const List &l) { store.PutEntry(m_section, m_key, JoinList(l, l.Field(source))); },
        },
        m_binding);
}

void StyleKey::ApplyDefault(IndexStyle &style) const
{
    std::visit(Overloaded {
                   [&](const List &l) { l.Field(style) = SplitList(l, JoinList(l, l.Default)); },
                   [&](const auto &binding) { binding.Field(style) = binding.Default; },
               },
        m_binding);
}

StyleKey StyleKey::InSection(const QString &section) const
{
    StyleKey moved = *this;
    moved.m_section = section;
    return moved;
}

StyleKey StyleKey::Renamed(const QString &key) const
{
    StyleKey renamed = *this;
    renamed.m_key = key;
    return renamed;
}

} // namespace tav
