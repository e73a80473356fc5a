#pragma once

#include <QString>

namespace tav {

class IndexSession;

// The finished index generated beside the open index file: writing it, and handing it to
// the user's word processor for editing and printing.
class GeneratedIndex
{
public:
    explicit GeneratedIndex(IndexSession &session);

    // The index path without its extension, ".", and the style's output extension.
    QString Path() const;
    // Writes the whole index to Path(); false, with the failure notice shown, when the run
    // failed or was cancelled.
    bool Generate();
    // Edit or Print the index: the file is generated first when the index changed since
    // the last generation or the file is missing, then opened in the word processor of the
    // program settings. False, with the notice shown, when no word processor is set, there
    // is no file, or the word processor could not be started.
    bool OpenInWordProcessor();

private:
    void Notice(const QString &text);

    IndexSession &m_session;
};

} // namespace tav
