#pragma once

#include <QString>

namespace tav {

class IndexData;
class IndexGeneration;
struct IndexStyle;

// The Generate command around the file generator: names the output file after the index,
// runs the generator and, when the index was written, marks it as no longer changed.
class IndexFileGenerator
{
public:
    // The index path without its extension, ".", and the style's "UserFileName".
    static QString DefaultOutputPath(const QString &indexPath, const IndexStyle &style);

    // Runs generator (set up by the caller) over records into path. False when the run
    // failed; FailureMessage then gives the notice to show.
    static bool Generate(
        IndexGeneration &generator, IndexData &records, IndexStyle &style, const QString &path);

    // The notice of a failed run (title "Notice").
    static QString FailureMessage(int status, const QString &text);
};

} // namespace tav
