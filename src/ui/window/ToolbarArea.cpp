/*
 * Lays out four toolbars by hand inside a strip of fixed height. Each bar's shown flag and left
 * and top position live in the program settings and are reached through member pointers. Arrange
 * turns them into placements, lets ToolbarArrangement settle them within the width, writes the
 * settled positions back, and sets the strip's height. Dropping a grip stores the bars' actual
 * positions and emits Moved. The context menu toggles bars through SetWanted, which keeps the
 * menu's check marks in step.
 */
#include "ui/window/ToolbarArea.h"

#include "shell/ProgramSettings.h"
#include "ui/common/IconLibrary.h"
#include "ui/window/MainActions.h"
#include "ui/window/ToolbarButtons.h"
#include "ui/window/ToolbarGrip.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolBar>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The order follows the Bar values, which index m_popupActions, the captions and the settings
// table.
constexpr std::array AllBars { ToolbarArea::Bar::Main, ToolbarArea::Bar::Sort,
    ToolbarArea::Bar::Acronyms, ToolbarArea::Bar::Macros };

// Where the settings keep each toolbar's shown flag and place.
struct BarSettings
{
    // Pointers to members of ProgramSettings, so one table serves both reads and writes for every
    // bar.
    bool ProgramSettings::*shown;
    int ProgramSettings::*left;
    int ProgramSettings::*top;
};

const BarSettings &SettingsOf(ToolbarArea::Bar bar)
{
    static constexpr std::array<BarSettings, 4> bars { {
        { &ProgramSettings::ShowToolbar, &ProgramSettings::MainLeft, &ProgramSettings::MainTop },
        { &ProgramSettings::ShowSortbar, &ProgramSettings::SortLeft, &ProgramSettings::SortTop },
        { &ProgramSettings::ShowAcronyms, &ProgramSettings::AcrLeft, &ProgramSettings::AcrTop },
        { &ProgramSettings::ShowMacros, &ProgramSettings::MacLeft, &ProgramSettings::MacTop },
    } };
    // The table is indexed by the bar's value, in AllBars order.
    return bars[size_t(bar)];
}

} // namespace

ToolbarArea::ToolbarArea(ProgramSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_popup(new QMenu(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The toolbars are created in AllBars order.
    m_toolbars = { MakeToolbar(u"Main"_s), MakeToolbar(u"Sort"_s), MakeToolbar(u"Acronym"_s),
        MakeToolbar(u"Macro"_s) };
    Toolbar(Bar::Sort)->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds 26 text-only buttons, a to z, each kept in m_sortActions with its tooltip from
    // ToolbarButtons.
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        QAction *seek = Toolbar(Bar::Sort)->addAction(QString(QChar(letter)));
        seek->setToolTip(ToolbarButtons::SortBarTip(QChar(letter)));
        m_sortActions.append(seek);
    }
    // Even an empty acronym list leaves the disabled "<New Acronym>" button.
    SetAcronyms({});
    FillMacroBar();

    const std::array<QString, 4> captions { u"&Toolbar"_s, u"&Sortbar"_s, u"&Acronyms"_s,
        u"&Macros"_s };
    for (const Bar bar : AllBars) {
        QAction *toggle = m_popup->addAction(captions[size_t(bar)]);
        toggle->setCheckable(true);
        connect(toggle, &QAction::triggered, this, [this, bar](bool on) { SetWanted(bar, on); });
        m_popupActions[size_t(bar)] = toggle;
    }
    // Sets the menu's check marks from the flags read from the settings.
    SyncPopup();
}

QToolBar *ToolbarArea::MakeToolbar(const QString &name)
{
    auto *toolbar = new QToolBar(name, this);
    toolbar->setObjectName(name);
    // Not movable or floatable: the bars are placed by the grip and by Arrange, not by QToolBar's
    // own handling.
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto *grip = new ToolbarGrip(toolbar);
    // The grip is the first action of every toolbar, which SetAcronyms relies on when it removes
    // the rest.
    toolbar->addWidget(grip);
    connect(grip, &ToolbarGrip::Dropped, this, [this] {
        // Positions are read from the widgets before Moved goes out, so listeners see the stored
        // places.
        StorePositions();
        Q_EMIT Moved();
    });
    return toolbar;
}

void ToolbarArea::BuildMainToolbar(const MainActions &actions)
{
    QToolBar *toolbar = Toolbar(Bar::Main);
    for (const ToolbarButton &button : ToolbarButtons::Main()) {
        QAction *action = actions.Action(button.command);
        // These setters change the shared QAction, so its caption, tooltip and icon change
        // wherever else it appears.
        action->setIconText(button.caption);
        action->setToolTip(button.toolTip);
        action->setIcon(IconLibrary::Icon(button.icon));
        toolbar->addAction(action);
        if (button.separatorAfter)
            toolbar->addSeparator();
    }
}

void ToolbarArea::SetAcronyms(const QList<QPair<QString, QString>> &acronyms)
{
    QToolBar *toolbar = Toolbar(Bar::Acronyms);
    // Everything after the grip goes; the grip stays.
    const QList<QAction *> old = toolbar->actions().mid(1);
    for (QAction *action : old) {
        toolbar->removeAction(action);
        delete action;
    }
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // At most MaxAcronymButtons buttons are added, however many acronyms are given.
    for (qsizetype i = 0; i < acronyms.size() && i < MaxAcronymButtons; ++i) {
        QAction *button = toolbar->addAction(acronyms[i].first);
        button->setToolTip(acronyms[i].second);
        // Typing the expansion needs the data-entry grid's edit box.
        button->setEnabled(false);
    }
    QAction *define = toolbar->addAction(u"<New Acronym>"_s);
    define->setToolTip(u"Define a new acronym"_s);
    define->setEnabled(false);
    // A hidden area is not arranged here; the next Arrange picks up the new buttons.
    if (isVisible())
        Arrange();
}

void ToolbarArea::FillMacroBar()
{
    QToolBar *toolbar = Toolbar(Bar::Macros);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *define = toolbar->addAction(u"<New Macro>"_s);
    define->setToolTip(u"Define a new Macro"_s);
    define->setEnabled(false);
}

bool &ToolbarArea::WantedFlag(Bar bar) const
{
    // Returns a reference into the settings, so assigning through it changes the stored flag.
    return m_settings.*SettingsOf(bar).shown;
}

int &ToolbarArea::LeftOf(Bar bar) const
{
    return m_settings.*SettingsOf(bar).left;
}

int &ToolbarArea::TopOf(Bar bar) const
{
    return m_settings.*SettingsOf(bar).top;
}

bool ToolbarArea::Wanted(Bar bar) const
{
    return WantedFlag(bar);
}

bool ToolbarArea::IsShown(Bar bar) const
{
    // The main bar shows whenever it is wanted. The other three also need an open index.
    return Wanted(bar) && (bar == Bar::Main || m_indexOpen);
}

void ToolbarArea::SetWanted(Bar bar, bool shown)
{
    // If the flag is unchanged there is no rearrange and no signal.
    if (WantedFlag(bar) == shown)
        return;
    WantedFlag(bar) = shown;
    SyncPopup();
    Arrange();
    Q_EMIT WantedChanged(bar, shown);
}

void ToolbarArea::SyncPopup()
{
    for (const Bar bar : AllBars)
        m_popupActions[size_t(bar)]->setChecked(Wanted(bar));
}

void ToolbarArea::SetIndexOpen(bool open)
{
    m_indexOpen = open;
    Arrange();
}

QList<ToolbarPlacement> ToolbarArea::Placements() const
{
    QList<ToolbarPlacement> placements;
    for (const Bar bar : AllBars) {
        const QSize size = Toolbar(bar)->sizeHint();
        // The width is the bar's preferred width capped at the area's width, and never below 1.
        // For example, a hint of 600 in an area 400 wide gives 400, and an area 0 wide gives 1.
        placements.append({ LeftOf(bar), TopOf(bar), qMin(size.width(), qMax(width(), 1)),
            size.height(), IsShown(bar) });
    }
    return placements;
}

void ToolbarArea::Arrange()
{
    QList<ToolbarPlacement> placements = Placements();
    ToolbarArrangement::Arrange(placements, width());
    for (const Bar bar : AllBars) {
        const ToolbarPlacement &placed = placements[qsizetype(bar)];
        // The settled positions are written back, so the settings keep where the bars ended up.
        LeftOf(bar) = placed.Left;
        TopOf(bar) = placed.Top;
        QToolBar *toolbar = Toolbar(bar);
        toolbar->setGeometry(placed.Left, placed.Top, placed.Width, placed.Height);
        toolbar->setVisible(placed.Shown);
    }
    // The strip's height follows from the placements, so the bars that are shown decide it.
    setFixedHeight(ToolbarArrangement::AreaHeight(placements));
}

void ToolbarArea::StorePositions()
{
    for (const Bar bar : AllBars) {
        // Bars that are not shown keep their stored positions.
        if (!IsShown(bar))
            continue;
        LeftOf(bar) = Toolbar(bar)->x();
        TopOf(bar) = Toolbar(bar)->y();
    }
}

QSize ToolbarArea::sizeHint() const
{
    // The width comes from the base hint and the height from the current placements.
    return { QWidget::sizeHint().width(), ToolbarArrangement::AreaHeight(Placements()) };
}

void ToolbarArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width may move the bars into other rows.
    Arrange();
}

void ToolbarArea::contextMenuEvent(QContextMenuEvent *event)
{
    // A right-click anywhere on the strip opens the toolbar toggles.
    m_popup->popup(event->globalPos());
}

} // namespace tav
