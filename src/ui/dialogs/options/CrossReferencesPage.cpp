/*
 * Options page for the cross-reference style of either main headings or subheadings, chosen by a
 * combo that selects an entry of IndexStyle::Xrefs. Every field is given as a lambda that goes
 * through Column, which reads the combo at the moment of access, so the same widgets edit
 * whichever column is chosen. Beside the fields, XrefSample rebuilds a sample index from the
 * edited style on each Update.
 */
#include "ui/dialogs/options/CrossReferencesPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleChoiceTexts.h"
#include "generation/XrefPresets.h"
#include "ui/dialogs/options/SampleView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double SampleIndent = 0.15; // inches per level of the sample index

// Draws the sample index of the page: headings with pages and references placed as the
// edited style places them.
class XrefSample
{
public:
    explicit XrefSample(const IndexStyle &style)
        : m_style(style)
    {
        // Every run starts from this plain 8.5-point font; emphasis only adds italic, underline or
        // bold to it.
        m_plain = QFont(u"Arial"_s);
        m_plain.setPointSizeF(8.5);
    }

    std::vector<SampleLine> Build()
    {
        // Level-0 entries use column 0 and level-1 entries use column 1, so the sample shows both
        // columns at once, each with a See and a See also case.
        Entry(0, u"cars"_s, QString(), Reference(0, false, u"automobiles"_s), {});
        Entry(0, u"grapes"_s, u", 4-10"_s, Reference(0, true, u"fruit"_s),
            { u"green, 5"_s, u"red, 7"_s });
        Entry(0, u"vehicles"_s, QString(), {}, {});
        Entry(1, u"autos"_s, QString(), Reference(1, false, u"automobiles"_s), {});
        Entry(1, u"cars"_s, u", 4-10"_s, Reference(1, true, u"automobiles"_s),
            { u"sedans, 5"_s, u"vans, 7"_s });
        // The lines are moved out; Update makes a fresh XrefSample each time.
        return std::move(m_lines);
    }

private:
    struct Ref
    {
        int placement = XrefLast;
        std::vector<SampleRun> runs;
    };

    Ref Reference(int column, bool seeAlso, const QString &target)
    {
        // Column and seeAlso pick one of the four XrefPart settings. The part's Format turns on at
        // most one of italic, underline or bold.
        const XrefStyle &xref = m_style.Xrefs[size_t(column)];
        const XrefPart &part = seeAlso ? xref.SeeAlso : xref.See;
        QFont emphasis = m_plain;
        emphasis.setItalic(part.Format == XrefItalics);
        emphasis.setUnderline(part.Format == XrefUnderline);
        emphasis.setBold(part.Format == XrefBold);
        // Top and Bottom put the reference on its own line, with no heading text before it, so
        // leading spaces of the prefix would only indent it and are dropped.
        const bool ownLine = part.Placement == XrefTop || part.Placement == XrefBottom;
        QString prefix = part.Prefix;
        if (ownLine) {
            while (!prefix.isEmpty() && prefix.front().isSpace())
                prefix.remove(0, 1);
        }
        // Three runs: the prefix in plain font, the wording in its emphasis, then the target
        // joined to the suffix in plain font.
        return { part.Placement,
            { { prefix, m_plain }, { part.Text, emphasis }, { target + part.Suffix, m_plain } } };
    }

    void Line(int level, std::vector<SampleRun> runs)
    {
        // The indent in inches grows with the level: level 0 is 0, and level 1 is 0.15.
        m_lines.push_back({ std::move(runs), level * SampleIndent });
    }

    void Entry(int level, const QString &heading, const QString &pages,
        const std::optional<Ref> &reference, const QStringList &subheadings)
    {
        std::vector<SampleRun> runs { { heading, m_plain } };
        const auto add = [&runs](const Ref &ref) {
            runs.insert(runs.end(), ref.runs.begin(), ref.runs.end());
        };
        // First and Last put the reference on the heading's line, before or after the pages. Top
        // and Bottom add it as a line one level deeper, before or after the subheadings. With
        // Last, grapes gives "grapes, 4-10" plus the reference runs, then "green, 5" and "red, 7"
        // indented.
        if (reference && reference->placement == XrefFirst)
            add(*reference);
        if (!pages.isEmpty())
            runs.push_back({ pages, m_plain });
        if (reference && reference->placement == XrefLast)
            add(*reference);
        Line(level, std::move(runs));
        if (reference && reference->placement == XrefTop)
            Line(level + 1, reference->runs);
        for (const QString &subheading : subheadings)
            Line(level + 1, { { subheading, m_plain } });
        if (reference && reference->placement == XrefBottom)
            Line(level + 1, reference->runs);
    }

    const IndexStyle &m_style;
    QFont m_plain;
    std::vector<SampleLine> m_lines;
};

} // namespace

CrossReferencesPage::CrossReferencesPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
    , m_column(new QComboBox(this))
    , m_sample(new SampleView(this))
{
    // Each field is given as a lambda returning a reference into the style. The lambdas call
    // Column, so which column's field is edited depends on the column chosen when the edit
    // happens.
    StyleFieldBinder &f = Fields();
    m_column->addItems({ u"Main headings"_s, u"Subheadings"_s });
    auto *fields = new QVBoxLayout;
    auto *columnForm = new QFormLayout;
    columnForm->addRow(u"Cross-references of:"_s, m_column);
    fields->addLayout(columnForm);
    // The two groups differ only in whether their rows edit See or See also.
    for (const bool seeAlso : { false, true }) {
        auto *group = new QGroupBox(seeAlso ? u"See also"_s : u"See"_s, this);
        auto *form = new QFormLayout(group);
        AddPartRows(form, seeAlso);
        fields->addWidget(group);
    }
    auto *orphans = new QGroupBox(u"Orphan see also references"_s, this);
    auto *orphanForm = new QFormLayout(orphans);
    orphanForm->addRow(u"Merge:"_s,
        f.Choice(
            StyleChoiceTexts::OrphanMerges(),
            [this](IndexStyle &s) -> int & { return Column(s).OrphanPlacement; }, orphans));
    orphanForm->addRow(u"Prefix:"_s,
        f.Text([this](IndexStyle &s) -> QString & { return Column(s).OrphanPrefix; }, orphans));
    orphanForm->addRow(u"Suffix:"_s,
        f.Text([this](IndexStyle &s) -> QString & { return Column(s).OrphanSuffix; }, orphans));
    fields->addWidget(orphans);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_sample, 1);
    // Switching the column calls Refresh, since the widgets now point at the other column's
    // fields.
    connect(m_column, &QComboBox::activated, this, &CrossReferencesPage::Refresh);
}

void CrossReferencesPage::AddPartRows(QFormLayout *form, bool seeAlso)
{
    StyleFieldBinder &f = Fields();
    QWidget *parent = form->parentWidget();
    // Chooses See or See also within whatever column is current at each call.
    auto part = [this, seeAlso](IndexStyle &s) -> XrefPart & {
        return seeAlso ? Column(s).SeeAlso : Column(s).See;
    };
    form->addRow(u"Placement:"_s,
        f.Choice(
            StyleChoiceTexts::XrefPlacements(),
            [part](IndexStyle &s) -> int & { return part(s).Placement; }, parent));
    QComboBox *wording = f.Choice(
        XrefPresets::WordingNames(seeAlso),
        [part](IndexStyle &s) -> int & { return part(s).Style; }, parent);
    // A preset fills the three wording fields, which stay editable afterwards.
    connect(wording, &QComboBox::activated, this, [this, part, seeAlso](int preset) {
        // The preset writes into the current column's part, and Refresh then shows the new wording
        // fields. Edited is emitted here because those fields changed without their own widgets
        // being edited.
        XrefPresets::ApplyWording(part(Style()), preset, seeAlso);
        Refresh();
        Q_EMIT Edited();
    });
    form->addRow(u"Wording:"_s, wording);
    form->addRow(u"Emphasis:"_s,
        f.Choice(
            StyleChoiceTexts::XrefEmphases(),
            [part](IndexStyle &s) -> int & { return part(s).Format; }, parent));
    form->addRow(u"Prefix:"_s,
        f.Text([part](IndexStyle &s) -> QString & { return part(s).Prefix; }, parent));
    form->addRow(
        u"Text:"_s, f.Text([part](IndexStyle &s) -> QString & { return part(s).Text; }, parent));
    form->addRow(u"Suffix:"_s,
        f.Text([part](IndexStyle &s) -> QString & { return part(s).Suffix; }, parent));
}

XrefStyle &CrossReferencesPage::Column(IndexStyle &style) const
{
    // Index 0 is main headings and 1 is subheadings, the order of the items added in the
    // constructor.
    return style.Xrefs[size_t(m_column->currentIndex())];
}

void CrossReferencesPage::Update()
{
    // A new sample is built from the whole style each time, covering both columns, not only the
    // one being edited.
    m_sample->SetLines(XrefSample(Style()).Build());
}

} // namespace tav
