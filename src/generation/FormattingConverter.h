#pragma once

#include "generation/OutputCodes.h"

#include <QString>

namespace tav {

// Turns formatted text (the "/b1" ... codes) into the codes of a generation run's output:
// unchanged for the preview, RTF control words for the RTF presets, the user codes for the
// text presets. Every heading, locator list, caption and note passes through it.
class FormattingConverter
{
public:
    enum class Target { Preview, Rtf, UserCodes };

    // Preview for the preview generator, Rtf for modes 0 to 3, UserCodes for 4 and above.
    static Target TargetFor(int mode, bool preview);

    // translateForRtf: translation-table text was protected with the "<backslash>",
    // "<leftbrace>" and "<rightbrace>" markers and is turned back into RTF at the end.
    FormattingConverter(Target target, OutputCodes codes, bool translateForRtf);

    Target OutputTarget() const { return m_target; }
    QString Convert(const QString &text) const;

    // The protection of translation text for RTF output, undone by Convert.
    static QString ProtectForRtf(const QString &translation);

private:
    Target m_target;
    OutputCodes m_codes;
    bool m_translateForRtf;
};

} // namespace tav
