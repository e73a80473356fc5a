#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace tav {

class IndexSession;
class ViewWindow;

// The boxes of the Group by Locator dialog. An empty Page To means Page.
struct LocatorRange
{
    QString page;
    QString pageTo;
    QString volume;
    QString chapter;
};

// The boxes of the Group by Volume/Chapter dialog.
struct VolumeChapter
{
    QString volume;
    QString chapter;

    bool operator==(const VolumeChapter &) const = default;
};

// The groups of chosen records: the rows marked in the grid, the records whose locator lies
// in a page range, and those of a volume or chapter. Each marks its records in their
// "Selected" field and shows the group of marked records.
class SelectionGroups
{
public:
    SelectionGroups(IndexSession &session, ViewWindow &window);

    // The Grouped command: the marked rows when there are any, otherwise the records that
    // share the current row's Main heading.
    bool Grouped();
    bool GroupSelected();
    // Records of the view whose first page lies in the range (with the range's prefix and
    // suffix, volume and chapter where they are given). False, with a notice, when none do.
    bool GroupByLocator(const LocatorRange &range);
    // What the Group by Volume/Chapter dialog shows when it opens: the volume and chapter of
    // the current row's locator, without codes.
    VolumeChapter VolumeChapterOfCurrent();
    // Records of the view in that volume and/or chapter, and every cross-reference of the
    // view, so that the group keeps them.
    bool GroupByVolumeChapter(const VolumeChapter &wanted);

private:
    // The records of the view whose Page passes the test, read with the busy indicator;
    // nothing when the walk was cancelled (the dialog clears the cancel flag as it starts).
    std::optional<QList<qint32>> RecordsWhere(const std::function<bool(const QString &)> &test);
    bool ShowMarked(const QList<qint32> &records);

    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
