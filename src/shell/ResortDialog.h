#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class IndexSession;
class ViewWindow;
struct IndexStyle;

// The logic of the Resort Index dialog: five sort methods, the current one chosen when it
// opens; OK makes the chosen one the index's method and rebuilds every key.
class ResortDialog
{
public:
    ResortDialog(IndexSession &session, ViewWindow &window);

    static QString Title();
    // The option buttons from top to bottom; a button's position is its method number.
    static QStringList MethodNames();
    // Makes method the sort method of style, with the four character lists it sorts by.
    static void ChooseMethod(IndexStyle &style, int method);

    // OK: the preview waits while the index is resorted by method and the grid then starts
    // on the first row. False when method is none of the five or the resort was cancelled.
    bool Accept(int method);

private:
    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
