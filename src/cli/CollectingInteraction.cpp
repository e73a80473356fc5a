/*
 * Sits between an operation and the real interaction. Messages with only an OK button are kept
 * with their title and icon, and also as one simplified line, while every question goes straight
 * through. PassOn later replays the kept notices.
 */
#include "cli/CollectingInteraction.h"

namespace tav {

CollectingInteraction::CollectingInteraction(Interaction &user)
    : m_user(user)
{
}

Interaction::Answer CollectingInteraction::Message(
    const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    if (buttons != Buttons::Ok)
        return m_user.Message(text, title, icon, buttons);
    m_kept.append({ text, title, icon });
    m_notices.append(text.simplified());
    return Answer::Ok;
}

void CollectingInteraction::PassOn(const QStringList &except)
{
    for (const Notice &notice : m_kept) {
        // except is matched against the text as received, not against the simplified line that
        // Notices holds.
        if (!except.contains(notice.text))
            m_user.Message(notice.text, notice.title, notice.icon, Buttons::Ok);
    }
}

} // namespace tav
