#pragma once

#include <QSet>
#include <QString>

namespace tav {

struct IndexRow;

// Which headings of an HTML index get an anchor and which reference targets become links.
// Every link must lead somewhere: a target becomes a link only when some heading reads
// exactly like it, and that heading's first occurrence carries the one anchor of the name.
class HtmlAnchors
{
public:
    // Links to every target and no anchors: the preview shows a window of the index, so it
    // cannot know which headings exist elsewhere.
    static HtmlAnchors LinkEverything();

    // Learns the heading and the targets of a row of the whole index (the first pass).
    void Collect(const IndexRow &row);

    bool IsLinked(const QString &target) const;
    // The anchor to put in front of heading, or an empty text; a name is given out once.
    QString TakeAnchor(const QString &heading);

private:
    bool m_linkEverything = false;
    QSet<QString> m_headings;
    QSet<QString> m_targets;
    QSet<QString> m_anchorsGiven;
};

} // namespace tav
