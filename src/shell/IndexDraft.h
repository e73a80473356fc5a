#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace tav {

class IndexSession;

// The whole index as the preview lays it out, for a draft print: each line's plain text and
// its indent level.
class IndexDraft
{
public:
    QStringList texts;
    QList<int> levels;

    // The lines of the open index's sorted records; none when generation failed, with the
    // failure notice shown. An index without records gives no lines.
    static std::optional<IndexDraft> Build(IndexSession &session);
};

} // namespace tav
