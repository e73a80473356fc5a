/*
 * Backs the Resort dialog: it offers five sort methods and checks the chosen number against the
 * range Ascii to WordByWordCms. It writes the method and its character lists into the index style.
 * It then re-applies the style with a forced resort and redraws the view around the cursor record.
 */
#include "shell/ResortDialog.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "text/SortSettings.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

ResortDialog::ResortDialog(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

QString ResortDialog::Title()
{
    return u"Resort Index"_s;
}

QStringList ResortDialog::MethodNames()
{
    return { u"ASCII"_s, u"Letter by Letter (ISO)"_s, u"Word by Word (ISO)"_s,
        u"Letter by Letter (CMS)"_s, u"Word by Word (CMS)"_s };
}

void ResortDialog::ChooseMethod(IndexStyle &style, int method)
{
    const SortCharacterLists lists = SortSettings::SetSortAttrs(method);
    style.SortMethod = method;
    style.IgnoredChars = lists.ignored;
    style.SpaceChars = lists.spaceChars;
    style.Symbols = lists.symbols;
    // Breaks arrive as one text joined by '_'. An empty text gives an empty list rather than one
    // empty entry, and "a_b" gives "a" and "b".
    style.FullStopChars = lists.breaks.isEmpty() ? QStringList() : lists.breaks.split(u'_');
}

bool ResortDialog::Accept(int method)
{
    // A method outside the range returns false, leaving the style and the view unchanged.
    if (method < SortSettings::Ascii || method > SortSettings::WordByWordCms)
        return false;
    ViewChangeScope change(m_window);
    IndexData &view = m_session.ViewIndex();
    ChooseMethod(m_session.Style(), method);
    // The index is marked as changed before the style is applied, so the new sort method is kept
    // with it.
    view.SetIndexHasChanged(true);
    const bool resorted
        = m_session.ApplyStyle(IndexData::ResortNotice::None, IndexSession::Resort::Always);
    // The cursor record is read after the resort, so the view is redrawn where the cursor ended
    // up.
    const qint32 first = view.CursorRecord();
    ViewRefresh(m_session, m_window).ShowView(first, first);
    return resorted;
}

} // namespace tav
