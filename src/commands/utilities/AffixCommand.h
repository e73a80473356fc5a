#pragma once

#include "commands/utilities/UtilityResult.h"
#include "storage/RecordId.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tav {

class IndexSession;
class Interaction;

// Add Prefix and Add Suffix: puts a text before or after one field of every selected record,
// plainly joined, as one step of the undo history.
class AffixCommand
{
public:
    enum class Kind { Prefix, Suffix };

    AffixCommand(IndexSession &session, Interaction &ui);

    // The fields offered, by the names the dialog lists: Main, Sub1, Sub2, Sub3, Page.
    static const QStringList &FieldNames();
    // "Add Prefix" or "Add Suffix": the dialog's caption and the undo step's name.
    static QString Verb(Kind kind);
    // Tells the user that the command needs a selection; the window says so before it
    // offers the dialog.
    static void RefuseWithoutSelection(Interaction &ui);

    // field is one of FieldNames() exactly. A page that would outgrow what the index keeps
    // refuses the whole run, so that no locator is cut short.
    UtilityResult Run(
        Kind kind, const std::vector<RecordId> &records, const QString &field, const QString &text);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
