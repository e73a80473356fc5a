#pragma once

#include <QString>

namespace tav {

class IndexSession;
struct IndexStyle;

// Confirming the Index Options or Page Setup dialog: the edited style replaces the open
// index's style in one operation, which marks the index changed, stores the style in the
// index file, rebuilds the keys when a sorting setting changed, and sets the preview up
// again.
class StyleChange
{
public:
    // False when a needed resort was cancelled; the new style is in effect either way.
    static bool Confirm(IndexSession &session, const IndexStyle &edited);
    // Whether confirming edited over before warrants the notice about "Bottom"
    // cross-references: a placement changed and at least one is now Bottom.
    static bool NeedsBottomNotice(const IndexStyle &before, const IndexStyle &edited);
    static QString BottomNoticeText();
};

} // namespace tav
