/*
 * Runs index generation into a file or into the preview. SetUp copies the style's settings into
 * the generator, trimmed for the preview. Generate and GenerateForPreview each do their work
 * inside RunGuarded, which turns an exception into a status number and text. A file run reads
 * records into rows, optionally through a combine table, and makes an extra first pass for HTML
 * anchors. It streams the final lines in chunks to an output that is committed only at the end,
 * and RecordsRestorer puts the records back however the run ends.
 */
#include "generation/IndexGeneration.h"

#include "generation/GenerationError.h"
#include "generation/GenerationOutput.h"
#include "generation/GenerationRun.h"
#include "generation/HtmlAnchors.h"
#include "generation/IndexRowBuilder.h"
#include "generation/IndexStyle.h"
#include "generation/LineWriter.h"
#include "generation/RtfDocumentStart.h"
#include "generation/RtfLevelCodes.h"
#include "generation/StyleApplier.h"
#include "storage/AppError.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

#include <optional>

namespace tav {

namespace {

// The levelCodes entry that is placed before the intro note.
constexpr int NoteCodes = -3;
// Output is handed to the file in pieces of about this many characters.
constexpr qsizetype WriteChunk = 64 * 1024;

bool IsRtf(int mode)
{
    // Preset codes up to PresetRtfTabs are the RTF presets; every higher code is a text preset.
    return mode <= PresetRtfTabs;
}

QString LineEnd(int newLineCode)
{
    // Any code other than the three named ones, unknown values included, gives CR LF.
    switch (newLineCode) {
    case NewLineLf:
        return QStringLiteral("\n");
    case NewLineCr:
        return QStringLiteral("\r");
    case NewLineNone:
        return {};
    default:
        return QStringLiteral("\r\n");
    }
}

// Puts the records back as the user sees them when a run ends, however it ends.
class RecordsRestorer
{
public:
    explicit RecordsRestorer(IndexData &records)
        : m_records(records)
    {
    }
    ~RecordsRestorer()
    {
        // The restorer switches back to the index table before deleting the combine table, then
        // reopens the view cursor. A destructor must not throw, so any failure here is swallowed.
        try {
            if (m_combineTableUsed) {
                m_records.UseIndexTable();
                m_records.DeleteCombineTable();
            }
            m_records.OpenDynaset(IndexData::View);
        } catch (const std::exception &) {
            // The run has already ended (and reported any error); a cursor that could not be
            // reopened shows up at the next read.
        }
    }
    RecordsRestorer(const RecordsRestorer &) = delete;
    RecordsRestorer &operator=(const RecordsRestorer &) = delete;

    void SetCombineTableUsed() { m_combineTableUsed = true; }

private:
    IndexData &m_records;
    bool m_combineTableUsed = false;
};

} // namespace

IndexGeneration::IndexGeneration(const IndexStyle &style, const Sorting &sorting, Interaction &ui)
    : m_style(style)
    , m_sorting(sorting)
    , m_ui(ui)
{
}

IndexGeneration::~IndexGeneration() = default;

void IndexGeneration::SetSeeXrefPosition(int level, int placement)
{
    // Level 0 is the main-heading slot; every other level shares the subheading slot.
    m_seePlacements[level == 0 ? 0 : 1] = placement;
}

void IndexGeneration::SetSeeAlsoXrefPosition(int level, int placement)
{
    m_seeAlsoPlacements[level == 0 ? 0 : 1] = placement;
}

void IndexGeneration::SetUp(OpMode opMode)
{
    const bool preview = opMode == OpMode::Preview;
    m_mode = m_style.Codes.PresetCode;
    // Clamped: a stored 5 gives 3 and a negative value gives 0.
    m_subheadingLevels = qBound(0, m_style.SubheadingLevels, 3);
    m_sortByPage = m_style.SortByPage;
    m_sortByPageLevel = m_style.SortByPageLevel;
    // Combined locators and right-aligned locators apply only to files, and the preview always
    // uses one column.
    m_combineLocators = !preview && m_style.CombineLocators;
    m_columns = preview ? 1 : m_style.Columns;
    m_pageOrientation = m_style.PageOrientation;
    m_rightAlignLocators = !preview && m_style.RightAlignPageRefs;
    // The preview has no end of a heading's subheadings to wait for.
    const auto placement
        = [preview](int stored) { return preview && stored == XrefBottom ? int(XrefTop) : stored; };
    for (int column = 0; column < 2; ++column) {
        const XrefStyle &xrefs = m_style.Xrefs[size_t(column)];
        SetSeeXrefPosition(column, placement(xrefs.See.Placement));
        SetSeeAlsoXrefPosition(column, placement(xrefs.SeeAlso.Placement));
    }
}

QString IndexGeneration::RangeDash(bool preview) const
{
    // A text preset written to a file uses the style's en dash code, or "-" when that code is
    // empty. RTF files and every preview use the dash of the run separator.
    if (!preview && !IsRtf(m_mode))
        return m_style.Codes.Endash.isEmpty() ? QStringLiteral("-") : m_style.Codes.Endash;
    return Locators::DashForRunSeparator(m_style.RunSeparator);
}

void IndexGeneration::RunGuarded(const std::function<void()> &work)
{
    // The status is reset first, so 0 after the run means it succeeded.
    m_status = 0;
    m_statusText.clear();
    const auto fail = [this](int number, const QString &text) {
        m_status = number;
        m_statusText = text;
    };
    // GenerationError is caught before std::exception, from which it derives. Any other
    // std::exception gets the Unexpected number, and exceptions of other types are not caught
    // here.
    try {
        work();
    } catch (const GenerationError &error) {
        fail(error.Number(), error.Description());
    } catch (const AppError &error) {
        fail(int(error.Number()), error.Description());
    } catch (const SqlError &error) {
        fail(error.Code(), QString::fromUtf8(error.what()));
    } catch (const std::exception &error) {
        fail(GenerationError::Unexpected, QString::fromUtf8(error.what()));
    }
}

GenerationRun::Settings IndexGeneration::RunSettings(bool preview) const
{
    GenerationRun::Settings settings;
    settings.Mode = m_mode;
    settings.Preview = preview;
    settings.SeePlacements = m_seePlacements;
    settings.SeeAlsoPlacements = m_seeAlsoPlacements;
    settings.RightAlignLocators = m_rightAlignLocators;
    settings.Dash = RangeDash(preview);
    // The preview draws translations as text.
    settings.TranslateForRtf = !preview && IsRtf(m_mode) && m_style.TranslateForRTF;
    return settings;
}

IndexRowBuilder::Options IndexGeneration::RowOptions(bool splitPageFields) const
{
    IndexRowBuilder::Options options;
    options.SubheadingLevels = m_subheadingLevels;
    options.SortByPage = m_sortByPage;
    options.SplitPageFields = splitPageFields;
    options.IgnoreDuplicates = m_style.IgnoreDuplicatePageRefs;
    return options;
}

void IndexGeneration::Generate()
{
    RunGuarded([this]() {
        // A missing or closed record set fails before any file is opened, so the target is never
        // touched.
        if (!m_records || !m_records->IsOpen())
            throw GenerationError(
                GenerationError::NoCurrentRecord, QStringLiteral("No index is open."));
        GenerationOutput output;
        if (!output.Open(m_filename,
                IsRtf(m_mode) ? GenerationOutput::Encoding::Rtf : GenerationOutput::Encoding::Utf8))
            throw GenerationError(GenerationError::FileAccess,
                QStringLiteral("Path/File access error: ") + output.ErrorString());
        RunFile(output);
        // Commit is reached only when RunFile returned normally. When RunFile throws, output is
        // destroyed uncommitted and QSaveFile discards the temporary file.
        if (!output.Commit())
            throw GenerationError(GenerationError::FileAccess,
                QStringLiteral("Path/File access error: ") + output.ErrorString());
    });
}

bool IndexGeneration::UseCombineTable()
{
    // Any table left from an earlier run is deleted first.
    m_records->DeleteCombineTable();
    try {
        // A table that cannot be created falls back to uncombined records. An interrupted fill or
        // combine ends the run instead.
        m_records->CreateCombineTable();
    } catch (const AppError &) {
        // Without the table every record is still there, only not combined.
        return false;
    }
    if (!m_records->PopulateCombineTable(m_ui)
        || !m_records->CombinePages(m_subheadingLevels, m_ui))
        throw GenerationError(
            GenerationError::UserInterrupt, QStringLiteral("User interrupt occurred"));
    // The run switches to the table only once it is fully combined; the restorer switches back.
    m_records->UseCombineTable();
    return true;
}

void IndexGeneration::RunFile(GenerationOutput &output)
{
    // Declared before the cursor opens, so that every exit below, throws included, restores the
    // records.
    RecordsRestorer restorer(*m_records);
    m_records->OpenDynaset(IndexData::Generation);
    const bool rtf = IsRtf(m_mode);
    // The restorer learns of the table only when UseCombineTable returns true. A table left by a
    // throw inside it is deleted at the start of the next call.
    const bool combined = m_combineLocators && UseCombineTable();
    if (combined)
        restorer.SetCombineTableUsed();

    // Page fields are split only when the rows come from the combined table.
    const IndexRowBuilder::Options rowOptions = RowOptions(combined);

    // HTML links need every heading and target of the index before the first line.
    std::optional<HtmlAnchors> anchors;
    // A single-pass run shows Phase 1. An HTML run shows Phase 1 while collecting and Phase 2
    // while writing.
    QString phase = QStringLiteral("Generating Index: Phase 1...");
    if (GenerationRun::IsHtml(m_mode)) {
        anchors.emplace();
        IndexRowBuilder targets(*m_records, rowOptions);
        targets.ShowProgress(m_ui, phase);
        m_records->MoveFirst();
        // This pass only collects headings and targets. The second pass reads every row again from
        // the first record.
        targets.CreateIndexArray({}, 0, 0, [&anchors](IndexRow &&row) { anchors->Collect(row); });
        phase = QStringLiteral("Generating Index: Phase 2...");
    }

    StyleApplier::ConfigureGenerationLocators(m_style, m_locators);
    GenerationRun run(
        m_style, m_sorting, m_locators, m_ui, RunSettings(false), anchors ? &*anchors : nullptr);

    const QString lineEnd = LineEnd(m_style.Codes.NewLine);
    // RTF paragraphs open with "\pard\plain " and close with "\par " plus the line end. Text
    // presets have no opening and close with the line end alone.
    const LineWriter::Paragraphs paragraphs { rtf ? QStringLiteral("\\pard\\plain ") : QString(),
        rtf ? QStringLiteral("\\par ") + lineEnd : lineEnd };
    // The document start reads the page layout of this run from the style.
    IndexStyle runStyle = m_style;
    runStyle.Columns = m_columns;
    runStyle.PageOrientation = m_pageOrientation;
    const RtfLevelCodes levelCodes(runStyle, m_mode, m_rightAlignLocators);

    QString text = rtf ? RtfDocumentStart::Build(runStyle, m_mode, levelCodes, run.Converter,
                       paragraphs.Start, paragraphs.End)
                       : m_style.Codes.DocStart;
    // The intro note is closed, followed by one empty paragraph, and a new paragraph is left open
    // for what follows.
    if (!m_style.IntroNote.isEmpty())
        text += levelCodes[NoteCodes] + run.Converter.Convert(m_style.IntroNote) + paragraphs.End
            + paragraphs.Start + paragraphs.End + paragraphs.Start;

    LineWriter writer(m_style, levelCodes, run.Headings, paragraphs, m_moveCommasInsideQuotes);
    // Only lines the builder has completed are taken, and FindLowestLevels runs on each batch
    // before it is written. The buffer goes to the file once it reaches chunk, so a chunk of 0
    // flushes whatever is left.
    const auto writeCompleteLines = [&](qsizetype chunk) {
        std::vector<FinalLine> lines = run.Lines.TakeCompleteLines();
        FinalLineBuilder::FindLowestLevels(lines);
        for (const FinalLine &line : lines)
            writer.Write(line, text);
        if (text.size() >= chunk) {
            output.Write(text);
            text.resize(0); // keeps the buffer for the next piece
        }
    };
    IndexRowBuilder rows(*m_records, rowOptions);
    rows.ShowProgress(m_ui, phase);
    m_records->MoveFirst();
    // Lines are written as rows arrive, so the text goes to the file in pieces of about WriteChunk
    // characters instead of all at the end.
    rows.CreateIndexArray({}, 0, 0, [&](IndexRow &&row) {
        run.Lines.AddRow(std::move(row));
        writeCompleteLines(WriteChunk);
    });
    // Finish releases the lines still held back, and the call with chunk 0 writes them together
    // with the rest of the buffer.
    run.Lines.Finish();
    writeCompleteLines(0);
    // RTF ends with the closing brace of the document; text presets end with the style's DocStop.
    output.Write(rtf ? QStringLiteral("}") : m_style.Codes.DocStop);
}

void IndexGeneration::GenerateForPreview(qint32 record, int level, int maxRows)
{
    // The lines are replaced only at the end: a failed run leaves the previous preview.
    RunGuarded([&]() {
        // FindByRecord positions the records at the given record. When it fails, the run stops
        // before any line is built.
        if (!m_records || !m_records->FindByRecord(QStringLiteral("="), record))
            throw GenerationError(
                GenerationError::NoCurrentRecord, QStringLiteral("No current record."));
        StyleApplier::ConfigureGenerationLocators(m_style, m_locators);
        // The preview cannot see the whole index, so every target is drawn as a link.
        std::optional<HtmlAnchors> anchors;
        if (GenerationRun::IsHtml(m_mode))
            anchors = HtmlAnchors::LinkEverything();
        GenerationRun run(
            m_style, m_sorting, m_locators, m_ui, RunSettings(true), anchors ? &*anchors : nullptr);
        IndexRowBuilder rows(*m_records, RowOptions(false));
        // At least one row is requested, even when maxRows is zero or negative.
        rows.CreateIndexArray(QString(), level, qMax(1, maxRows),
            [&run](IndexRow &&row) { run.Lines.AddRow(std::move(row)); });
        run.Lines.Finish();
        std::vector<FinalLine> lines = run.Lines.TakeCompleteLines();
        FinalLineBuilder::FindLowestLevels(lines);
        // Fill runs only when every step before it succeeded, so an exception earlier leaves the
        // shown lines unchanged.
        m_preview.Fill(lines, run.Affixes);
    });
}

} // namespace tav
