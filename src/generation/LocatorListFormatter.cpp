/*
 * Turns one heading's raw locator texts into its finished list in checkpointed steps: parse, merge
 * into runs when the style combines pages, join with separators, translate characters, and convert
 * to output codes. All parsing and forming goes through the one Locators object handed in, which
 * each step loads, by SeparateLocator or its setters, right before FormLocator. Progress notes the
 * step, item and text reached, so an exception becomes a diagnostic and the list carries on with
 * what it has.
 */
#include "generation/LocatorListFormatter.h"

#include "generation/FormattingConverter.h"
#include "generation/HeadingTextProcessor.h"
#include "generation/HtmlText.h"
#include "generation/IndexStyle.h"
#include "generation/LocatorRunMerger.h"
#include "storage/Interaction.h"
#include "storage/PageRun.h"
#include "text/Locators.h"

#include <exception>
#include <utility>

namespace tav {

namespace {

// Stands for the range dash in HTML while the locator text around it is escaped: the dash
// is a user code and may itself be markup.
const QString DashPlaceholder = QString(QChar(0xE000));

// A locator is a range when SeparateLocator found a second page or a prefix for one.
bool IsRange(const Locators &locators)
{
    return !locators.Page2().isEmpty() || !locators.Page2Prefix().isEmpty();
}

// The page as a plain decimal number, leading zeros gone; a page without a value stays as
// written.
QString DecimalPage(const QString &page, int value)
{
    return (page.isEmpty() || value <= 0) ? page : QString::number(value);
}

// Copies the parts the last SeparateLocator or FormLocator left in locators; a single starts at
// Count 1 so repeats can add to it, a range at 0, and FormRange never writes a count.
ParsedLocator FromComponent(const Locators &locators, const QString &text, bool range)
{
    ParsedLocator locator;
    locator.Text = text;
    locator.Volume = locators.Volume();
    locator.Chapter = locators.Chapter();
    locator.Page1Prefix = locators.Page1Prefix();
    locator.Page1 = locators.Page1();
    locator.Page1Suffix = locators.Page1Suffix();
    locator.Page1Val = locators.Page1Val();
    locator.IsRange = range;
    locator.Count = range ? 0 : 1;
    locator.IsRoman = locators.IsRomanPage();
    locator.Page2Prefix = locators.Page2Prefix();
    locator.Page2 = locators.Page2();
    locator.Page2Suffix = locators.Page2Suffix();
    locator.Page2Val = locators.Page2Val();
    return locator;
}

} // namespace

LocatorListFormatter::LocatorListFormatter(const IndexStyle &style, Locators &locators,
    const FormattingConverter &converter, const HeadingTextProcessor &headings,
    const Options &options, Interaction &ui)
    : m_style(style)
    , m_locators(locators)
    , m_converter(converter)
    , m_headings(headings)
    , m_options(options)
    , m_ui(ui)
{
    // With escaping on, the placeholder is formed in place of the dash and swapped back in Piece
    // after escaping, so the dash's own markup is not escaped.
    m_locators.SetDash(m_options.EscapeHtml ? DashPlaceholder : m_options.Dash);
    // Right-aligned lists start with a tab instead of the leader: the RTF control word for RTF, a
    // tab character otherwise.
    if (!m_options.RightAlign)
        m_leadIn = style.PageReferenceLeader;
    else if (converter.OutputTarget() == FormattingConverter::Target::Rtf)
        m_leadIn = QStringLiteral("\\tab ");
    else
        m_leadIn = QStringLiteral("\t");
}

QString LocatorListFormatter::Format(const QStringList &items, bool orphanCandidate)
{
    if (items.isEmpty())
        return {};
    // A failure in one step is reported and the list goes on with what it has.
    Progress progress;
    std::vector<ParsedLocator> parsed;
    try {
        // If parsing throws, parsed stays empty and the later steps see no locators.
        parsed = Parse(items, progress);
    } catch (const std::exception &error) {
        ReportFailure(progress, error.what());
    }
    if (m_style.CombinePages) {
        // Checkpoints run 1 parse, 2 merge, 3 build, 4 translate, 5 convert; the failure message
        // reports the number as Error Location.
        progress.Checkpoint = 2;
        try {
            bool outOfOrder = false;
            parsed = LocatorRunMerger::Merge(std::move(parsed), outOfOrder);
            if (outOfOrder)
                ReportOutOfOrder();
        } catch (const std::exception &error) {
            ReportFailure(progress, error.what());
        }
    }
    try {
        QString text = Build(parsed, orphanCandidate, progress);
        progress.Checkpoint = 4;
        // Saved before translation, so a failure in translation or conversion returns the built,
        // untranslated list.
        progress.Text = text;
        text = TranslateCharacters(text);
        progress.Checkpoint = 5;
        return m_converter.Convert(text);
    } catch (const std::exception &error) {
        ReportFailure(progress, error.what());
        // This is the last text saved: the list up to the previous locator when Build throws, the
        // untranslated list after that.
        return progress.Text;
    }
}

std::vector<ParsedLocator> LocatorListFormatter::Parse(const QStringList &items, Progress &progress)
{
    progress.Checkpoint = 1;
    std::vector<ParsedLocator> kept;
    kept.reserve(size_t(items.size()));
    for (const QString &item : items) {
        ++progress.Item;
        if (item.isEmpty())
            continue;
        progress.Text = item;
        m_locators.SeparateLocator(item);
        const bool range = IsRange(m_locators);
        // Singles keep their raw text, which is used for duplicate checks and parsed again in
        // FormSingle; ranges keep their formed text instead.
        QString text = item;
        if (range) {
            // Formed against no earlier locator, so the same range always reads the same.
            m_locators.ResetLastVolumeAndChapter();
            text = m_locators.FormLocator();
        }
        // Only a repeat of the last kept locator is caught, compared case-sensitively; it is
        // dropped under IgnoreDuplicatePageRefs and otherwise counted, so "12", "12", "12" leave
        // one locator with Count 3.
        if (!kept.empty() && kept.back().Text == text) {
            if (!m_style.IgnoreDuplicatePageRefs)
                ++kept.back().Count;
            continue;
        }
        // FormLocator may have changed the component's parts; they were read before.
        kept.push_back(FromComponent(m_locators, text, range));
        progress.Kept = qsizetype(kept.size());
    }
    return kept;
}

QString LocatorListFormatter::Build(
    const std::vector<ParsedLocator> &locators, bool orphanCandidate, Progress &progress)
{
    progress.Checkpoint = 3;
    // Cleared so this list's first locator is formed with no volume or chapter carried over from
    // an earlier list.
    m_locators.ResetLastVolumeAndChapter();
    QString text;
    for (size_t n = 0; n < locators.size(); ++n) {
        const ParsedLocator &locator = locators[n];
        progress.Item = qsizetype(n + 1);
        progress.Text = text;
        // The first locator gets the lead-in instead of a separator; a volume change outranks a
        // chapter change, so a locator in a new volume and chapter gets only NewVolumeSeparator.
        if (n == 0) {
            if (!orphanCandidate)
                text += m_leadIn;
        } else if (locator.Volume != locators[n - 1].Volume) {
            text += m_style.NewVolumeSeparator;
        } else if (locator.Chapter != locators[n - 1].Chapter) {
            text += m_style.NewChapterSeparator;
        } else {
            text += m_style.PageReferenceSeparator;
        }
        text += locator.IsRange ? FormRange(locator) : FormSingle(locator);
    }
    return text;
}

QString LocatorListFormatter::FormSingle(const ParsedLocator &locator)
{
    // Parsed again because the shared Locators object holds whatever was last loaded into it, not
    // this locator's parts.
    m_locators.SeparateLocator(locator.Text);
    QString formed = Piece(m_locators.FormLocator());
    // A count of 3 appends "(3)".
    if (locator.Count >= 2 && !m_style.IgnoreDuplicatePageRefs)
        formed += u'(' + QString::number(locator.Count) + u')';
    return formed;
}

QString LocatorListFormatter::FormRange(const ParsedLocator &locator)
{
    // Loaded from the stored parts rather than parsed from Text, because after merging the end
    // page may come from a later locator and appear in no item text.
    m_locators.SetVolume(locator.Volume);
    m_locators.SetChapter(locator.Chapter);
    m_locators.SetPage1Prefix(locator.Page1Prefix);
    m_locators.SetPage1Suffix(locator.Page1Suffix);
    m_locators.SetPage2Prefix(locator.Page2Prefix);
    m_locators.SetPage2Suffix(locator.Page2Suffix);
    m_locators.SetIsRomanPage(locator.IsRoman);
    QString first = locator.Page1;
    QString last = locator.Page2;
    // Roman pages stay as written; arabic pages lose leading zeros, so "007" with value 7 gives
    // "7", and when both pages exist they go with the run style to PageRun::MakePageRun. The
    // numeric values set below are the stored ones.
    if (!locator.IsRoman) {
        first = DecimalPage(first, locator.Page1Val);
        last = DecimalPage(last, locator.Page2Val);
        if (!first.isEmpty() && !last.isEmpty())
            PageRun::MakePageRun(first, last, m_style.RunStyle);
    }
    m_locators.SetPage1(first);
    m_locators.SetPage1Val(locator.Page1Val);
    m_locators.SetPage2(last);
    m_locators.SetPage2Val(locator.Page2Val);
    return Piece(m_locators.FormLocator());
}

QString LocatorListFormatter::Piece(const QString &formed) const
{
    // Translation comes before escaping, so translated text is escaped too; the placeholder is
    // replaced last so only the dash stays unescaped.
    QString piece = m_options.TranslateText ? m_headings.HandleTranslations(formed) : formed;
    if (!m_options.EscapeHtml)
        return piece;
    piece = HtmlText::Escape(piece);
    return piece.replace(DashPlaceholder, m_options.Dash);
}

QString LocatorListFormatter::TranslateCharacters(const QString &text) const
{
    QString result = text;
    // Pairs apply in table order to the whole list, separators and lead-in included, so a later
    // pair also rewrites what an earlier one produced; empty From entries are skipped.
    for (int i = 0; i < IndexStyle::TranslationCount; ++i) {
        const QString &from = m_style.TranslateFrom[size_t(i)];
        if (!from.isEmpty())
            result.replace(from, m_style.TranslateTo[size_t(i)]);
    }
    return result;
}

void LocatorListFormatter::ReportOutOfOrder()
{
    // Once a run: an index with stale keys would otherwise raise it for every heading.
    if (m_outOfOrderReported)
        return;
    m_outOfOrderReported = true;
    m_ui.Message(QStringLiteral("TAV Index has encountered a condition during the processing of "
                                "locators that should not exist. Please try Resorting your index "
                                "to cure this problem. If the problem persists, call for support."),
        QStringLiteral("Notice"), Interaction::Icon::Warning);
}

void LocatorListFormatter::ReportFailure(const Progress &progress, const char *what)
{
    // The labels a support call asks for; values this formatter does not keep stay empty.
    const QString item = QString::number(progress.Item);
    const QString kept = QString::number(progress.Kept);
    // CurIdx and LastIdx both carry the item reached, NewIdx and NewLocs upperbound both carry the
    // count kept, and Error Num is always 0.
    const std::pair<const char *, QString> lines[] = {
        { "Error Location: ", QString::number(progress.Checkpoint) },
        { "Error Num: ", QStringLiteral("0") },
        { "Error Description: ", QString::fromUtf8(what) },
        { "CurIdx: ", item },
        { "NewIdx: ", kept },
        { "Offset: ", QString() },
        { "StartIdx: ", QString() },
        { "Temp: ", progress.Text },
        { "r1: ", QString() },
        { "r2: ", QString() },
        { "LastIdx: ", item },
        { "Skip: ", QString() },
        { "NewLocs upperbound: ", kept },
    };
    QString text;
    for (const auto &[label, value] : lines)
        text += QString::fromLatin1(label) + value + QStringLiteral("\r\n");
    text += QStringLiteral("\r\nPlease write this information down and call for support.");
    m_ui.Message(
        text, QStringLiteral("Error dump for ProcessPageNums"), Interaction::Icon::Critical);
}

} // namespace tav
