/*
 * Builds the proofing report in two steps. Collect walks the view and makes one Item per record,
 * with empty text for records outside the page range. WriteRtf then writes each item that has text
 * as an RTF paragraph, turning the program's slash codes into RTF colour and font codes. In
 * enhanced colour mode the field separator travels through ItemText as hidden-text codes, and
 * WriteRtf turns it into a red comma.
 */
#include "checks/ProofingReport.h"

#include "checks/ScanWalk.h"
#include "generation/RtfDoc.h"
#include "storage/IndexData.h"
#include "text/Locators.h"
#include "text/Sorting.h"

#include <QStringList>

namespace tav {

const QString ProofingReport::FileName = QStringLiteral("Proofing Report.RTF");

namespace {

// The colour separator: hidden-text codes on the printer, which shows hidden text in colour.
const QString ColorSeparator = QStringLiteral("/z1,  /z0");
constexpr int Red = 255;

} // namespace

// The first field is always kept, even when empty; later empty fields are dropped with their
// separators, so {"cats", "", "", "", "12"} gives "cats : 12".
QString ProofingReport::ItemText(const QStringList &fields, bool enhancedColor)
{
    const QString separator = enhancedColor ? ColorSeparator : QStringLiteral(" : ");
    QString text = fields.value(0);
    for (qsizetype field = 1; field < fields.size(); ++field) {
        if (!fields[field].isEmpty())
            text += separator + fields[field];
    }
    return text;
}

std::optional<std::vector<ProofingReport::Item>> ProofingReport::Collect(
    IndexData &view, Locators &locators, const Options &options, Interaction &ui)
{
    // All pages only when both bounds are blank; one given bound is enough to filter.
    const bool allPages
        = options.fromPage.trimmed().isEmpty() && options.toPage.trimmed().isEmpty();
    const int from = options.fromPage.trimmed().toInt();
    // A blank end means a single page: "12" to "" covers 12 only. A blank or non-numeric start
    // reads as 0.
    const int to = options.toPage.trimmed().isEmpty() ? from : options.toPage.trimmed().toInt();
    // Saved so that the walk can put the view's current record back.
    const QString bookmark = view.Bookmark();
    std::vector<Item> items;
    items.reserve(size_t(view.RecordCount()));
    bool cancelled = false;
    {
        ScanWalk walk(ui, QStringLiteral("Printing..."), view.RecordCount());
        for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
            if (!walk.Continue(qint64(items.size()))) {
                cancelled = true;
                break;
            }
            Item item;
            const QString page = view.Page();
            // Splits the page so that Page1Val below holds its first page number.
            locators.SeparateLocator(page);
            const bool inRange = allPages
                || (!Sorting::IsCrossReference(page) && locators.Page1Val() >= from
                    && locators.Page1Val() <= to);
            if (inRange) {
                item.text = ItemText({ view.Main(), view.Sub1(), view.Sub2(), view.Sub3(), page },
                    options.enhancedColor);
                item.record = options.recordNumbers ? view.Record() : 0;
            }
            // Deleted and marked are recorded for every record, inside the range or not.
            item.deleted = view.Deleted();
            item.marked = view.Marked();
            items.push_back(item);
        }
    }
    // Restored on cancellation as well, since the loop is left before this point.
    if (!bookmark.isEmpty())
        view.SetBookmark(bookmark);
    if (cancelled)
        return std::nullopt;
    return items;
}

bool ProofingReport::WriteRtf(const std::vector<Item> &items, const Options &options,
    const RtfLook &look, const QString &path)
{
    RtfDoc doc;
    RtfPageSetup &page = doc.PageSetup();
    page.HeaderLeftPageCaption = page.HeaderRightPageCaption = QStringLiteral("Proofing Report");
    page.HeaderAlignment = RtfPageSetup::BandCentered;
    page.FooterAlignment = 0;
    page.FooterPageNoAlignment = RtfPageSetup::NumberCentered;
    page.HeaderPageNoAlignment = 0;
    // A hanging indent: wrapped lines sit 0.6 in from the first.
    doc.SetIndent(0, 0.6f);
    doc.SetFirstLineIndent(0, -0.6f);
    doc.SetFontName(3, look.altFont1);
    doc.SetFontName(4, look.altFont2);
    doc.SetBorderType(1, 3);
    doc.SetBorderType(2, 0);
    doc.SetColor(1, look.ignoredTextColor);
    doc.SetColor(2, look.hiddenTextColor);
    // Colour 3 is the one that \cf3 selects for the separator in enhanced mode.
    doc.SetColor(3, Red);
    // Nothing is written when the file cannot be opened.
    if (!doc.OpenRTFFile(path))
        return false;
    for (const Item &item : items) {
        if (item.text.isEmpty())
            continue;
        // A record number, when present, leads the line, followed by a tab.
        QString text = item.record ? QString::number(item.record) + u'\t' + item.text : item.text;
        if (options.enhancedColor) {
            // The separator is replaced whole before the generic code replacements below, so its
            // hidden-text codes do not become colour 2.
            text.replace(ColorSeparator, QStringLiteral("\\cf3 ,  \\cf0 "));
        } else {
            // Hidden and ignored text are printed plainly, as their codes.
            for (const QString &code : { QStringLiteral("z1"), QStringLiteral("z0"),
                     QStringLiteral("y1"), QStringLiteral("y0") })
                text.replace(u'/' + code, u'\\' + code);
        }
        // Slash codes are only still present here in enhanced mode; hidden text is shown in colour
        // 2 and ignored text in colour 1, each ended by colour 0.
        text.replace(QStringLiteral("/z1"), QStringLiteral("\\cf2 "));
        text.replace(QStringLiteral("/z0"), QStringLiteral("\\cf0 "));
        text.replace(QStringLiteral("/y1"), QStringLiteral("\\cf1 "));
        text.replace(QStringLiteral("/y0"), QStringLiteral("\\cf0 "));
        // Fonts 1 and 2 of the text map to RTF fonts 3 and 4, which were set to the alternate
        // fonts above.
        text.replace(QStringLiteral("/f1"), QStringLiteral("/f3"));
        text.replace(QStringLiteral("/f2"), QStringLiteral("/f4"));
        doc.WriteParagraph(text, 0);
    }
    // Closing decides the result, so a failure while finishing the file also returns false.
    return doc.CloseRTFFile();
}

} // namespace tav
