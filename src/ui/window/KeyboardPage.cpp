/*
 * Builds the HTML of the keyboard-shortcut page by walking the same menu table the menu bar is
 * built from. Under each menu's heading it lists every visible command that has a shortcut, and it
 * notes which of those commands are not built yet.
 */
#include "ui/window/KeyboardPage.h"

#include "ui/window/CommandAvailability.h"
#include "ui/window/CommandTable.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QKeySequence>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Recurses into submenus, so their commands appear under the heading of the top menu. Separators
// and the recent-file and add-in entries add nothing.
void AddRows(QString &html, const QList<MenuEntry> &entries, const MainActions &actions)
{
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::Submenu) {
            AddRows(html, entry.entries, actions);
            continue;
        }
        if (entry.kind != MenuEntry::Kind::Command)
            continue;
        const QAction *action = actions.Action(entry.command);
        // Leaves out commands with no action, no shortcut, or a hidden action.
        if (!action || action->shortcut().isEmpty() || !action->isVisible())
            continue;
        QString caption = CommandTable::Info(entry.command).caption;
        // A doubled ampersand stands for a literal one, so it is parked as \x01 while the
        // access-key ampersands are removed. Example: "Save &As" becomes "Save As", and "Find &&
        // Replace" becomes "Find & Replace".
        caption.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
        html += u"<tr><td>"_s + caption.toHtmlEscaped() + u"</td><td>"_s
            + action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped() + u"</td><td>"_s
            + (CommandAvailability::IsBuilt(entry.command) ? QString() : u"not yet available"_s)
            + u"</td></tr>\n"_s;
    }
}

} // namespace

QString KeyboardPage::Html(const MainActions &actions)
{
    QString html = u"<html><body><h1>Keyboard shortcuts</h1>\n"
                   u"<p>F1 opens this guide at the topic of the window you are in.</p>\n"_s;
    for (const MenuInfo &menu : CommandTable::Menus()) {
        QString rows;
        AddRows(rows, menu.entries, actions);
        // A menu with no listed shortcuts gets no heading and no table.
        if (rows.isEmpty())
            continue;
        html += u"<h2>"_s + QString(menu.caption).remove(u'&').toHtmlEscaped()
            + u"</h2>\n<table cellpadding=\"3\">\n"_s + rows + u"</table>\n"_s;
    }
    return html + u"</body></html>\n"_s;
}

} // namespace tav
