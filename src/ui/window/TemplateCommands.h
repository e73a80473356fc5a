#pragma once

#include <QString>

namespace tav {

class IndexFiles;

// The index templates from the main window: the open index's style and lists written to a
// template or read from one, and the default template every new index takes. The grid's
// edits are stored by the caller first. A template is
// read into the index while it is closed, so the lists it replaces are opened afresh with the
// index afterwards.
class TemplateCommands
{
public:
    explicit TemplateCommands(IndexFiles &files);

    // Export Index Options. False when nothing was written.
    bool ExportOptions();
    // Import Index Options, from the template or index given (chosen when empty), with the
    // questions about the lists and the resort the new style needs. False when nothing was
    // imported; the index is open again either way.
    bool ImportOptions(const QString &given = QString());
    // After New: the default template at templatePath, without questions.
    bool ImportDefault(const QString &templatePath);

private:
    // Closes the open index, reads a template into it by read, resorts it under the new
    // style and opens it again.
    template <typename Read> bool ImportClosed(Read read);

    IndexFiles &m_files;
};

} // namespace tav
