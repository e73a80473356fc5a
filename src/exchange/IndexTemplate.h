#pragma once

#include "storage/Interaction.h"

#include <QString>

#include <memory>

namespace tav {

class Database;
struct IndexStyle;

// Index templates (".tpl"): a database file holding an index's style and its lists (the
// translation, acronym, AutoEntry and AutoComplete tables), carried from one index into
// another. An index file can serve as the source of an import too.
class IndexTemplate
{
public:
    static const QString DefaultTemplateName; // "default.tpl"

    // The "Save File As" and "Select The Index Configuration Template" dialogs.
    static FileDialog ExportDialog(const QString &templatesFolder);
    static FileDialog ImportDialog(const QString &templatesFolder);

    // Writes style and the lists of index into a new template at path (asked for when
    // empty). The template is made beside the target and replaces an earlier file only when
    // complete. A list that cannot be written is reported once the file is closed; the other
    // parts are still written. False when no file was written.
    static bool Export(const std::shared_ptr<Database> &index, const IndexStyle &style,
        QString path, const QString &templatesFolder, Interaction &ui);

    // Reads the style and lists of a template or another index (path asked for when empty)
    // into index and style; the index's own elapsed time stays. The translations are always
    // replaced; the acronym, AutoEntry and AutoComplete lists each after a question unless
    // askQuestions is off. The source is only read. A part that fails is reported and the
    // others go on; a source that cannot be read leaves the style as it was. False when
    // nothing was imported: no file chosen, or the index itself chosen.
    static bool Import(const std::shared_ptr<Database> &index, IndexStyle &style, QString path,
        const QString &templatesFolder, bool askQuestions, Interaction &ui);

    // What a new index takes: the templates folder's default template, without questions.
    // False when there is none.
    static bool ImportDefault(const std::shared_ptr<Database> &index, IndexStyle &style,
        const QString &templatesFolder, Interaction &ui);
};

} // namespace tav
