/*
 * Switches off proportional scrolling and tells the user once a view holds more records than
 * Limit.
 */
#include "ui/window/RecordCountNotice.h"

#include "shell/ProgramSettings.h"
#include "storage/Interaction.h"

namespace tav {

bool RecordCountNotice::Check(int recordCount, ProgramSettings &settings, Interaction &ui)
{
    // Example: 32000 records returns false. With 32001 records and the setting on, the notice is
    // shown; because the setting is now off, later calls return false.
    if (recordCount <= Limit || !settings.AbsolutePositioning)
        return false;
    settings.AbsolutePositioning = false;
    ui.Message(QStringLiteral("The number of records in your index has exceeded 32000. As a "
                              "result, the scroll bar scrolling method has been changed to "
                              "non-proportional mode. This is not an error and is for your "
                              "information only."),
        QStringLiteral("Notice"), Interaction::Icon::Information);
    return true;
}

} // namespace tav
