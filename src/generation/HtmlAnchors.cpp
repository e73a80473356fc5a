#include "generation/HtmlAnchors.h"

#include "generation/HtmlText.h"
#include "generation/IndexRow.h"

namespace tav {

HtmlAnchors HtmlAnchors::LinkEverything()
{
    HtmlAnchors anchors;
    anchors.m_linkEverything = true;
    return anchors;
}

void HtmlAnchors::Collect(const IndexRow &row)
{
    m_headings.insert(row.Text);
    for (const QString &target : row.SeeAlsoRefs)
        m_targets.insert(target);
    for (const QString &target : row.SeeRefs)
        m_targets.insert(target);
}

bool HtmlAnchors::IsLinked(const QString &target) const
{
    return m_linkEverything || m_headings.contains(target);
}

QString HtmlAnchors::TakeAnchor(const QString &heading)
{
    if (m_linkEverything || !m_targets.contains(heading))
        return {};
    // Different texts can lose their differences with their codes; the name still goes to
    // the first of them only.
    const QString name = HtmlText::AnchorName(heading);
    if (m_anchorsGiven.contains(name))
        return {};
    m_anchorsGiven.insert(name);
    return HtmlText::Anchor(heading);
}

} // namespace tav
