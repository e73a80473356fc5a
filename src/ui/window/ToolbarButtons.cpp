/*
 * Holds the main toolbar's button table and the tool tip for the sort bar's letter buttons. Main
 * builds its list once, on the first call, as a function-local static and returns a reference to
 * it, so every caller sees the same buttons in the same order.
 */
#include "ui/window/ToolbarButtons.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = Command;

} // namespace

const QList<ToolbarButton> &ToolbarButtons::Main()
{
    // The order here is the order on the toolbar. A true in the fifth place sets separatorAfter,
    // which splits the buttons into groups: after Snapshot, Delete, Goto, Underline, Page Order,
    // Filter and Stats, with none after the last button, Demote. The language initialises this
    // list once, on the first call to Main, even when calls come from several threads.
    static const QList<ToolbarButton> buttons {
        { C::New, u"New"_s, u"Create a new index"_s, u"new"_s },
        { C::Open, u"Open"_s, u"Open an index (Ctrl+O)"_s, u"open"_s },
        { C::Save, u"Save"_s, u"Save the index"_s, u"save"_s },
        { C::Backup, u"Backup"_s, u"Backup the index"_s, u"backup"_s },
        { C::Close, u"Close"_s, u"Close the index (Ctrl+F4)"_s, u"close"_s },
        { C::EditPrint, u"Edit/Print"_s, u"Edit or Print the index (Shift+F12)"_s, u"print"_s },
        { C::SpellCheck, u"Spell"_s, u"Spell Check the index"_s, u"spell"_s },
        { C::Snapshot, u"Snapshot"_s, u"Create a Snapshot of the index (Ctrl+Y)"_s, u"snapshot"_s,
            true },
        { C::Cut, u"Cut"_s, u"Cut (Ctrl+X)"_s, u"cut"_s },
        { C::Copy, u"Copy"_s, u"Copy (Ctrl+C)"_s, u"copy"_s },
        { C::Paste, u"Paste"_s, u"Paste (Ctrl+V)"_s, u"paste"_s },
        { C::Delete, u"Delete"_s, u"Delete (Del)"_s, u"delete"_s, true },
        { C::FindReplace, u"Find"_s, u"Find/Replace (Ctrl+F)"_s, u"find"_s },
        { C::ContextHelp, u"Help"_s, u"Help (F1)"_s, u"help"_s },
        { C::GotoEntry, u"Goto"_s, u"Goto (Ctrl+G)"_s, u"goto"_s, true },
        { C::Bold, u"Bold"_s, u"Bold (Ctrl+B)"_s, u"bold"_s },
        { C::Italic, u"Italic"_s, u"Italic (Ctrl+I)"_s, u"italic"_s },
        { C::Underline, u"Underline"_s, u"Underline (Ctrl+U)"_s, u"underline"_s, true },
        { C::AsEntered, u"As Entered"_s, u"As Entered (Shift+F5)"_s, u"as-entered"_s },
        { C::Sorted, u"Sorted"_s, u"Sorted (Shift+F8)"_s, u"sorted"_s },
        { C::PageOrdered, u"Page Order"_s, u"Page Ordered (Shift+F7)"_s, u"page-order"_s, true },
        { C::Grouped, u"Grouped"_s, u"Grouped (Shift+F6)"_s, u"grouped"_s },
        { C::Filtered, u"Filter"_s, u"Filter (Shift+F9)"_s, u"filter"_s, true },
        { C::IndexOptions, u"Index Opts"_s, u"Index Options"_s, u"index-options"_s },
        { C::DataEntryOptions, u"Data Opts"_s, u"Data Entry Options"_s, u"data-options"_s },
        { C::Resort, u"Resort"_s, u"Resort Index"_s, u"resort"_s },
        { C::Generate, u"Generate"_s, u"Generate Index (Shift+F11)"_s, u"generate"_s },
        { C::ErrorScan, u"Err Scan"_s, u"Scan For Errors"_s, u"error-scan"_s },
        { C::Statistics, u"Stats"_s, u"Index Statistics"_s, u"statistics"_s, true },
        { C::ShiftLeft, u"Shift Left"_s, u"Shift Cells Left (Ctrl+Alt+F5)"_s, u"shift-left"_s },
        { C::ShiftRight, u"Shift Right"_s, u"Shift Cells Right (Ctrl+Alt+F6)"_s, u"shift-right"_s },
        { C::Promote, u"Promote"_s, u"Promote Cell Contents (Ctrl+F5)"_s, u"promote"_s },
        { C::Demote, u"Demote"_s, u"Demote Cell Contents (Ctrl+F6)"_s, u"demote"_s },
    };
    return buttons;
}

QString ToolbarButtons::SortBarTip(QChar letter)
{
    // Only the letter is raised to upper case, so 'a' and 'A' both give "Seek A's". A character
    // with no upper-case form is used as it is.
    return u"Seek "_s + letter.toUpper() + u"'s"_s;
}

} // namespace tav
