#pragma once

#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <vector>

namespace tav::test {

// One record as a preview test writes it.
struct PreviewRecord
{
    const char *main;
    const char *sub1 = "";
    const char *sub2 = "";
    const char *page = "";
};

// A scratch index file opened as the command-line tool opens one (its style loaded, the sort
// rules set up from it) with the sorted records behind a preview generator. Tests change the
// style, add records, then call Open.
class PreviewTestIndex
{
public:
    PreviewTestIndex();

    void Add(const std::vector<PreviewRecord> &records);
    // Adds "Topic 001" ... with page i, every third with the subheadings "alpha" and "beta".
    void AddTopics(int count);
    // Reads the records afresh in sort order and sets the preview generator up from the style.
    void Open();

    QTemporaryDir dir;
    IndexStyle style;
    Sorting sorting;
    RecordingInteraction ui;
    IndexData records { sorting };
    IndexGeneration generator { style, sorting, ui };
};

} // namespace tav::test
