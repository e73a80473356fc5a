/*
 * Switches proportional scrolling off, with a notice to the user, once a view holds more records
 * than the limit.
 */
#include "shell/ProportionalScrolling.h"

#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"

namespace tav {

bool ProportionalScrolling::CheckRecordCount(
    int recordCount, ProgramSettings &settings, Interaction &ui)
{
    // Exactly 32000 records keeps the setting on. Once it is off, later calls return false without
    // a notice.
    if (recordCount <= RecordLimit || !settings.AbsolutePositioning)
        return false;
    UserMessages::Notice(ui,
        QStringLiteral("The number of records in your index has exceeded 32000. As a result, the "
                       "scroll bar scrolling method has been changed to non-proportional mode. "
                       "This is not an error and is for your information only."));
    settings.AbsolutePositioning = false;
    return true;
}

} // namespace tav
