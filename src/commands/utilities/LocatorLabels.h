#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// Add/Remove Volume/Chapter Labels: sets or clears the volume or chapter of every locator of
// the view, as one step of the undo history. Cross-references and empty pages are left alone.
class LocatorLabels
{
public:
    enum class Action { Add, Remove };
    enum class Part { Volume, Chapter };

    static QString Verb(Action action, Part part); // "Add Volume Labels", ...
    // "TAV Index is adding your volume label." and its three siblings.
    static QString WorkingText(Action action, Part part);
    // The label without a trailing input separator of its kind, which forming the locator
    // writes itself.
    static QString LabelWithoutSeparator(const QString &label, const QString &separator);

    LocatorLabels(IndexSession &session, Interaction &ui);

    // An empty label to add works as Remove.
    UtilityResult Run(Action action, Part part, const QString &label);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
