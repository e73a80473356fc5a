#pragma once

#include "generation/GenerationRun.h"
#include "generation/IndexRowBuilder.h"
#include "generation/PreviewLines.h"
#include "text/Locators.h"

#include <QString>

#include <array>
#include <functional>

namespace tav {

class GenerationOutput;
class IndexData;
class Interaction;
class Sorting;
struct IndexStyle;

// Turns the records of an index into the finished index: the file generator writes it as
// RTF or user-coded text, the preview generator builds the lines of a window of it for the
// preview pane. One instance of each lives while an index is open; the caller sets the
// properties (SetUp does it from the index style) before a run. The layout settings the
// properties do not cover are read from the style at the start of every run.
class IndexGeneration
{
public:
    enum class OpMode : int { Preview = 0, File = 1 };

    IndexGeneration(const IndexStyle &style, const Sorting &sorting, Interaction &ui);
    ~IndexGeneration();
    IndexGeneration(const IndexGeneration &) = delete;
    IndexGeneration &operator=(const IndexGeneration &) = delete;

    // Properties.
    IndexData *Records() const { return m_records; }
    void SetRecords(IndexData *records) { m_records = records; }
    const QString &Filename() const { return m_filename; }
    void SetFilename(const QString &path) { m_filename = path; }
    int Mode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    int SubheadingLevels() const { return m_subheadingLevels; }
    void SetSubheadingLevels(int levels) { m_subheadingLevels = qBound(0, levels, 3); }
    bool SortByPage() const { return m_sortByPage; }
    void SetSortByPage(bool on) { m_sortByPage = on; }
    int SortByPageLevel() const { return m_sortByPageLevel; }
    void SetSortByPageLevel(int level) { m_sortByPageLevel = level; }
    bool CombineLocators() const { return m_combineLocators; }
    void SetCombineLocators(bool on) { m_combineLocators = on; }
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns; }
    int PageOrientation() const { return m_pageOrientation; }
    void SetPageOrientation(int orientation) { m_pageOrientation = orientation; }
    bool RightAlignLocators() const { return m_rightAlignLocators; }
    void SetRightAlignLocators(bool on) { m_rightAlignLocators = on; }
    // Level 0 sets the placement for main headings, any other level that for subheadings.
    void SetSeeXrefPosition(int level, int placement);
    void SetSeeAlsoXrefPosition(int level, int placement);
    // The program option "Move commas inside quotes".
    void SetMoveCommasInsideQuotes(bool on) { m_moveCommasInsideQuotes = on; }

    // Sets every property above from the index style, as the operation asks: the preview
    // shows "Bottom" references at the top and never combines locators or right-aligns.
    void SetUp(OpMode opMode);

    // 0 after a successful run, else the number of the error that ended it.
    int Status() const { return m_status; }
    const QString &StatusText() const { return m_statusText; }

    // Writes the complete index for the current records (under their filter) to Filename.
    // A failed or cancelled run leaves an earlier file at Filename as it was.
    void Generate();

    // Builds the preview lines from the record with that number at the given level on, at
    // most maxRows rows. The records are read in the order their cursor has.
    void GenerateForPreview(qint32 record, int level, int maxRows);

    // The preview lines, numbered from 1; an index outside 1..PrvUbound reads as empty and
    // is ignored when written.
    int PrvUbound() const { return m_preview.Ubound(); }
    qint32 PrvRecord(int i) const { return m_preview.At(i).Record; }
    QString PrvBookmark(int i) const { return m_preview.At(i).Bookmark; }
    QString PrvText(int i) const { return m_preview.At(i).Text; }
    int PrvLevel(int i) const { return m_preview.At(i).Level; }
    bool PrvHasPages(int i) const { return m_preview.At(i).HasPages; }
    bool PrvIsXref(int i) const { return m_preview.At(i).IsXref; }
    bool PrvIsTopXref(int i) const { return m_preview.At(i).IsTopXref; }
    bool PrvIsOrphanXref(int i) const { return m_preview.At(i).IsOrphanXref; }
    // Layout values the preview pane keeps with each line.
    int PrvLine(int i) const { return m_preview.At(i).Line; }
    void SetPrvLine(int i, int value) { m_preview.SetLayout(i, &PreviewLine::Line, value); }
    int PrvLines(int i) const { return m_preview.At(i).Lines; }
    void SetPrvLines(int i, int value) { m_preview.SetLayout(i, &PreviewLine::Lines, value); }
    double PrvTopY(int i) const { return m_preview.At(i).TopY; }
    void SetPrvTopY(int i, double value) { m_preview.SetLayout(i, &PreviewLine::TopY, value); }
    double PrvBotY(int i) const { return m_preview.At(i).BotY; }
    void SetPrvBotY(int i, double value) { m_preview.SetLayout(i, &PreviewLine::BotY, value); }
    // Line i takes line i + 1; line 1 is dropped.
    void OffsetPreviewArray() { m_preview.OffsetPreviewArray(); }
    void ClearPreview() { m_preview.Clear(); }

private:
    // Runs work; an error it raises ends the run with its number in Status.
    void RunGuarded(const std::function<void()> &work);
    GenerationRun::Settings RunSettings(bool preview) const;
    IndexRowBuilder::Options RowOptions(bool splitPageFields) const;
    void RunFile(GenerationOutput &output);
    // The records of the run, switched to the combine table when locators are combined;
    // true when the switch was made.
    bool UseCombineTable();
    QString RangeDash(bool preview) const;

    const IndexStyle &m_style;
    const Sorting &m_sorting;
    Interaction &m_ui;
    Locators m_locators;

    IndexData *m_records = nullptr;
    QString m_filename;
    int m_mode = 0;
    int m_subheadingLevels = 1;
    bool m_sortByPage = false;
    int m_sortByPageLevel = 1;
    bool m_combineLocators = false;
    int m_columns = 1;
    int m_pageOrientation = 0;
    bool m_rightAlignLocators = false;
    std::array<int, 2> m_seePlacements {};
    std::array<int, 2> m_seeAlsoPlacements {};
    bool m_moveCommasInsideQuotes = false;

    int m_status = 0;
    QString m_statusText;
    PreviewLines m_preview;
};

} // namespace tav
