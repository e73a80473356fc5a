#pragma once

#include "ui/window/ToolbarArrangement.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <array>

class QAction;
class QMenu;
class QToolBar;

namespace tav {

class MainActions;
struct ProgramSettings;

// The band above the working area that holds the four toolbars (main toolbar, sort bar,
// acronym bar, macro bar) where the user put them, packed into rows without overlaps or
// gaps. Positions and shown flags live in the program settings. The sort, acronym and macro
// bars serve an open index and are hidden while none is open.
class ToolbarArea : public QWidget
{
    Q_OBJECT

public:
    enum class Bar { Main = 0, Sort = 1, Acronyms = 2, Macros = 3 };
    static constexpr int MaxAcronymButtons = 41;

    ToolbarArea(ProgramSettings &settings, QWidget *parent = nullptr);

    QToolBar *Toolbar(Bar bar) const { return m_toolbars[size_t(bar)]; }
    void BuildMainToolbar(const MainActions &actions);
    const QList<QAction *> &SortBarActions() const { return m_sortActions; }
    // One button per acronym (acronym and expansion), at most 41, then "<New Acronym>".
    void SetAcronyms(const QList<QPair<QString, QString>> &acronyms);

    bool Wanted(Bar bar) const; // the user's choice, kept in the settings
    bool IsShown(Bar bar) const; // wanted, and for the index's bars an index is open
    void SetWanted(Bar bar, bool shown);
    void SetIndexOpen(bool open);

    // Packs the shown toolbars (see ToolbarArrangement) and takes the height they need.
    void Arrange();
    // The right-click menu: "&Toolbar", "&Sortbar", "&Acronyms", "&Macros".
    QMenu *PopupMenu() const { return m_popup; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void WantedChanged(Bar bar, bool shown);
    // A toolbar was dragged to a new place; the owner arranges the toolbars again.
    void Moved();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QToolBar *MakeToolbar(const QString &name);
    QList<ToolbarPlacement> Placements() const;
    void StorePositions();
    int &LeftOf(Bar bar) const;
    int &TopOf(Bar bar) const;
    bool &WantedFlag(Bar bar) const;
    void FillMacroBar();
    void SyncPopup();

    ProgramSettings &m_settings;
    std::array<QToolBar *, 4> m_toolbars {};
    QList<QAction *> m_sortActions;
    QMenu *m_popup;
    std::array<QAction *, 4> m_popupActions {};
    bool m_indexOpen = false;
};

} // namespace tav
