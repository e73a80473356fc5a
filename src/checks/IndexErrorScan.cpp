/*
 * Translates the error-scan choices between the program settings and ErrorScanOptions, and runs
 * the scan over the open index's sorted records. Run refuses an index sorted by page and tells the
 * user why. It fills in the two index-style options, resets cancellation, reads the records and
 * scans them. A refusal, a cancelled read or a cancelled scan all return nothing, so callers only
 * see problems from a completed scan.
 */
#include "checks/IndexErrorScan.h"

#include "checks/ScanRecordReader.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/Interaction.h"

namespace tav {

const QString IndexErrorScan::SortByPageNotice = QStringLiteral(
    "The Error Scan feature cannot be used when the \"Sort this heading by page\" sorting "
    "option is in use. If you wish to use the feature, please turn off the sorting by page by "
    "choosing \"Options|Index Options\".");

namespace {

// The order of ProgramSettings::ErrorScanChecked.
enum StoredCheck { EntryForm, XrefFormat, XrefExistence, XrefCircular, Orphans, Questionable };

} // namespace

// Each flag is read by its StoredCheck position, so the stored array must keep the enum's order;
// StoreChoices writes the same positions, making the two a round trip.
ErrorScanOptions IndexErrorScan::ChosenChecks(const ProgramSettings &settings)
{
    const auto &checked = settings.ErrorScanChecked;
    ErrorScanOptions options;
    options.CheckForm = checked[EntryForm];
    options.CheckXrefFormat = checked[XrefFormat];
    options.CheckXrefExistence = checked[XrefExistence];
    options.CheckForCircularXrefs = checked[XrefCircular];
    options.CheckForOrphans = checked[Orphans];
    options.CheckForQuestionable = checked[Questionable];
    options.MaxLocators = settings.ErrScanMaxLocs;
    return options;
}

void IndexErrorScan::StoreChoices(const ErrorScanOptions &options, ProgramSettings &settings)
{
    auto &checked = settings.ErrorScanChecked;
    checked[EntryForm] = options.CheckForm;
    checked[XrefFormat] = options.CheckXrefFormat;
    checked[XrefExistence] = options.CheckXrefExistence;
    checked[XrefCircular] = options.CheckForCircularXrefs;
    checked[Orphans] = options.CheckForOrphans;
    checked[Questionable] = options.CheckForQuestionable;
    settings.ErrScanMaxLocs = options.MaxLocators;
}

std::optional<ScanProblems> IndexErrorScan::Run(IndexSession &session, ErrorScanOptions options)
{
    Interaction &ui = session.Ui();
    // The check happens before any records are read, so a refused scan costs nothing.
    if (session.Style().SortByPage) {
        ui.Message(SortByPageNotice, QStringLiteral("Notice"), Interaction::Icon::Information);
        return std::nullopt;
    }
    // These two come from the index's style and overwrite whatever the caller put in options; only
    // the check choices and the maximum are the caller's.
    options.IgnoreTextInParens = session.Style().IgnoreTextInParens;
    options.IgnoreDuplicatePages = session.Style().IgnoreDuplicatePageRefs;
    // Reset before the long read so that the read and the scan start with no cancel pending.
    ui.ClearCancel();
    const std::optional<ScanRecords> records = ScanRecordReader::Read(session.SortedIndex(), ui);
    if (!records)
        return std::nullopt;
    ErrorScan scan(ui, session.SortingRules().EntryLocators(), options);
    // False here is the cancelled scan, which the header reports as nothing.
    if (!scan.ScanForErrors(*records))
        return std::nullopt;
    return scan.Problems();
}

} // namespace tav
