/*
 * Builds the Fonts tab, where a level chooser decides which LevelStyle entry all the per-level
 * fields edit. Each field's accessor indexes Levels by m_levelShown at the moment it is called, so
 * changing the level only needs a Refresh and no rebinding. A field edit goes through the binder,
 * which runs ApplyRules (incremental indents), reloads every field and then calls Update. Update
 * enables the indent and turnover fields and redraws a sample made of a separator line and, for
 * each heading level, a heading line and a turnover line.
 */
#include "ui/dialogs/options/FontsPage.h"

#include "generation/IndexStyle.h"
#include "generation/StyleFieldRules.h"
#include "ui/dialogs/options/SampleView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Every sample line starts this far from the left edge.
constexpr double SampleMargin = 0.05;

// Turns a level's settings into a QFont. The size is clamped to at least 1 point, so a zero or
// negative FontSize still gives a usable font.
QFont LevelFont(const LevelStyle &level)
{
    QFont font(level.Font);
    font.setPointSizeF(qMax(1.0, double(level.FontSize)));
    font.setBold(level.Bold);
    font.setItalic(level.Italic);
    font.setUnderline(level.Underline);
    return font;
}

// "MAIN", "Main" or "main" by the level's capitals.
QString Cased(const LevelStyle &level, const QString &word)
{
    // AllCaps is tested first, so it wins when both capital settings are on.
    if (level.AllCaps)
        return word.toUpper();
    if (level.InitCaps)
        return word.left(1).toUpper() + word.mid(1);
    return word;
}

} // namespace

FontsPage::FontsPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
    , m_level(new QComboBox(this))
    , m_sample(new SampleView(this))
{
    StyleFieldBinder &f = Fields();
    // The lambda captures this rather than the index, so every accessor built from it follows
    // later changes of m_levelShown.
    auto level = [this](IndexStyle &s) -> LevelStyle & { return s.Levels[size_t(m_levelShown)]; };
    // The item order matches the Levels indices (0 separator, 1 main, 2 to 4 the subheadings). The
    // combo index is stored straight into m_levelShown and set back from it.
    m_level->addItems({ u"Separator"_s, u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s });
    auto *form = new QFormLayout;
    form->addRow(u"&Level:"_s, m_level);
    form->addRow(u"St&yle name:"_s,
        f.Text([level](IndexStyle &s) -> QString & { return level(s).StyleName; }, this));
    form->addRow(u"&Font:"_s,
        f.FontChoice([level](IndexStyle &s) -> QString & { return level(s).Font; }, this));
    form->addRow(u"Si&ze:"_s,
        f.Points([level](IndexStyle &s) -> float & { return level(s).FontSize; }, this));
    auto *attributes = new QHBoxLayout;
    attributes->addWidget(f.Check(
        u"&Bold"_s, [level](IndexStyle &s) -> bool & { return level(s).Bold; }, this));
    attributes->addWidget(f.Check(
        u"&Italic"_s, [level](IndexStyle &s) -> bool & { return level(s).Italic; }, this));
    attributes->addWidget(f.Check(
        u"&Underline"_s, [level](IndexStyle &s) -> bool & { return level(s).Underline; }, this));
    attributes->addWidget(f.Check(
        u"All &caps"_s, [level](IndexStyle &s) -> bool & { return level(s).AllCaps; }, this));
    attributes->addWidget(f.Check(
        u"I&nitial caps"_s, [level](IndexStyle &s) -> bool & { return level(s).InitCaps; }, this));
    form->addRow(attributes);
    form->addRow(u"Space &before:"_s,
        f.Inches([level](IndexStyle &s) -> float & { return level(s).SpaceBefore; }, this));
    form->addRow(u"Space &after:"_s,
        f.Inches([level](IndexStyle &s) -> float & { return level(s).SpaceAfter; }, this));
    // m_indent and m_turnover are assigned only after Inches returns. Update can run before then,
    // which is why it checks for null.
    m_indent = f.Inches([level](IndexStyle &s) -> float & { return level(s).Indent; }, this);
    form->addRow(u"In&dent:"_s, m_indent);
    m_turnover = f.Inches([level](IndexStyle &s) -> float & { return level(s).Turnover; }, this);
    form->addRow(u"&Turnover:"_s, m_turnover);
    form->addRow(f.Check(u"Fi&xed indents"_s, Member(&IndexStyle::FixedIndents), this));
    form->addRow(f.Check(
        u"Turnovers past the next level's indent"_s, Member(&IndexStyle::AltIndentStyle), this));
    form->addRow(f.Check(u"D&ouble space"_s, Member(&IndexStyle::DoubleSpace), this));
    auto *applyToAll = new QPushButton(u"&Apply to all"_s, this);
    auto *alternative = new QPushButton(u"Alternative F&onts..."_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(applyToAll);
    buttons->addWidget(alternative);
    form->addRow(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample, 1);

    // activated fires only on a user's choice. The new index becomes the shown level, and Refresh
    // reloads every field from that level.
    connect(m_level, &QComboBox::activated, this, [this](int shown) {
        m_levelShown = shown;
        Refresh();
    });
    // This changes the style without going through the binder, so ApplyRules does not run. The
    // page refreshes itself and emits Edited itself.
    connect(applyToAll, &QPushButton::clicked, this, [this] {
        StyleFieldRules::ApplyFontToHeadings(Style(), m_levelShown);
        Refresh();
        Q_EMIT Edited();
    });
    // The page only forwards the request; the dialog asks for the fonts.
    connect(alternative, &QPushButton::clicked, this, &FontsPage::AlternativeFontsRequested);
}

void FontsPage::ApplyRules()
{
    // Runs after each field edit and before the fields reload.
    StyleFieldRules::ApplyIncrementalIndents(Style());
}

void FontsPage::Update()
{
    // Fields created during construction already trigger updates. m_turnover is assigned last, so
    // its being set means both spin boxes exist.
    if (!m_turnover)
        return;
    // Keeps the chooser in step with m_levelShown after a refresh.
    m_level->setCurrentIndex(m_levelShown);
    const bool fixed = Style().FixedIndents;
    const bool separator = m_levelShown == IndexStyle::SeparatorLevel;
    // Incremental indents follow the Sub1 indent; the separator has no turnover at all.
    m_indent->setEnabled(fixed || separator || m_levelShown == 2);
    m_turnover->setEnabled(fixed && !separator);
    ShowSample();
}

void FontsPage::ShowSample()
{
    const IndexStyle &style = Style();
    std::vector<SampleLine> lines;
    const LevelStyle &separator = style.Levels[IndexStyle::SeparatorLevel];
    // The separator sample is a single letter, so it is capitalised whenever either capital
    // setting is on.
    const QString letter = separator.AllCaps || separator.InitCaps ? u"A"_s : u"a"_s;
    // Each sample line is offset by SampleMargin plus the level's own indent. The separator's one
    // line carries both its space before and its space after.
    lines.push_back({ { { letter, LevelFont(separator) } }, SampleMargin + separator.Indent,
        separator.SpaceBefore, separator.SpaceAfter });
    const QStringList names { u"main"_s, u"sub1"_s, u"sub2"_s, u"sub3"_s };
    // names holds four entries, so this indexing needs HeadingLevels to be at most 4.
    for (int heading = 1; heading <= IndexStyle::HeadingLevels; ++heading) {
        const LevelStyle &level = style.Levels[size_t(heading)];
        const QString name = names[heading - 1];
        const QFont font = LevelFont(level);
        // The heading line takes only the space before and the turnover line only the space after,
        // so each pair is spaced as one entry.
        lines.push_back({ { { Cased(level, name), font } }, SampleMargin + level.Indent,
            level.SpaceBefore, 0 });
        const QString turnover = name + u" turnover"_s;
        // The turnover line follows AllCaps only: under InitCaps it stays "sub1 turnover".
        lines.push_back({ { { level.AllCaps ? turnover.toUpper() : turnover, font } },
            SampleMargin + level.Turnover, 0, level.SpaceAfter });
    }
    m_sample->SetLines(std::move(lines));
}

} // namespace tav
