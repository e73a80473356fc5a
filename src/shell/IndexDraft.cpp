/*
 * Lays out the open index's sorted records through the preview generator and keeps each preview
 * line's text, with its format codes removed, beside that line's indent level. The window's grid
 * is committed first so that pending edits reach the records. A failing status shows the
 * generator's failure notice and gives no draft.
 */
#include "shell/IndexDraft.h"

#include "generation/IndexFileGenerator.h"
#include "generation/IndexGeneration.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "text/TAVFormat.h"

#include <limits>

namespace tav {

std::optional<IndexDraft> IndexDraft::Build(IndexSession &session)
{
    if (IndexWindow *window = session.Window())
        window->CommitGrid();
    IndexData &records = session.SortedIndex();
    IndexDraft draft;
    if (records.RecordCount() == 0)
        return draft;
    records.MoveFirst();
    IndexGeneration generator(session.Style(), session.SortingRules(), session.Ui());
    generator.SetUp(IndexGeneration::OpMode::Preview);
    generator.SetRecords(&records);
    // Starting from the first record with no upper limit lays out the whole index.
    generator.GenerateForPreview(records.CursorRecord(), 0, std::numeric_limits<int>::max());
    if (generator.Status() != 0) {
        session.Ui().Message(
            IndexFileGenerator::FailureMessage(generator.Status(), generator.StatusText()),
            QStringLiteral("Notice"), Interaction::Icon::Information);
        return std::nullopt;
    }
    // Preview lines are numbered from 1 to PrvUbound, so texts and levels stay the same length and
    // in step.
    for (int line = 1; line <= generator.PrvUbound(); ++line) {
        draft.texts.append(TAVFormat::RemoveAllCodes(generator.PrvText(line)));
        draft.levels.append(generator.PrvLevel(line));
    }
    return draft;
}

} // namespace tav
