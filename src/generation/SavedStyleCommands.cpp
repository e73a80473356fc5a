/*
 * Wraps the saving and deleting of user styles in the questions and notices shown through
 * Interaction. The saved styles change only after the checks pass and, where a question is asked,
 * the user answers Yes.
 */
#include "generation/SavedStyleCommands.h"

#include "generation/BuiltInStyles.h"
#include "generation/IndexStyle.h"
#include "generation/UserStyles.h"
#include "storage/Interaction.h"

namespace tav {

using namespace Qt::Literals::StringLiterals;

SavedStyleCommands::SavedStyleCommands(UserStyles &styles, Interaction &ui)
    : m_styles(styles)
    , m_ui(ui)
{
}

bool SavedStyleCommands::SaveAs(const QString &name, const IndexStyle &style)
{
    // A name made only of blanks is refused without any message.
    if (name.trimmed().isEmpty())
        return false;
    // The question is asked only when the name is already in the list; any answer but Yes reports
    // that nothing was saved.
    if (m_styles.Contains(name)
        && m_ui.Message(u"That name is already being used for an existing index format. Do you "
                        "want to overwrite it?"_s,
               u"Notice"_s, Interaction::Icon::Question, Interaction::Buttons::YesNo)
            != Interaction::Answer::Yes) {
        m_ui.Message(
            u"The index format has not been saved."_s, u"Notice"_s, Interaction::Icon::Information);
        return false;
    }
    // Save's result is passed on; no message is shown here if it fails.
    return m_styles.Save(name, style);
}

bool SavedStyleCommands::Delete(const QString &name)
{
    const int builtIn = BuiltInStyles::Find(name);
    // Only names that Find maps into the built-in range are refused; any other name goes on to the
    // confirmation.
    if (builtIn >= StyleIndented && builtIn <= StyleRunOnLowestSubheading) {
        m_ui.Message(u"You may not delete any of the programs default index styles. The default "
                     "styles are: 'Indented', 'Run-on first subheading', 'Run-on second "
                     "subheading', 'Run-on third subheading', and 'Run-on lowest subheading'."_s,
            u"Notice"_s, Interaction::Icon::Information);
        return false;
    }
    if (m_ui.Message(u"Are you certain you wish to permanently delete the index Output Style: "_s
                + name + u"?"_s,
            u"Please Confirm"_s, Interaction::Icon::Question, Interaction::Buttons::YesNo)
        != Interaction::Answer::Yes)
        return false;
    // A delete that fails after confirmation is reported as a style that could not be found.
    if (m_styles.Delete(name))
        return true;
    m_ui.Message(
        u"The specified style could not be located."_s, u"Error"_s, Interaction::Icon::Critical);
    return false;
}

} // namespace tav
