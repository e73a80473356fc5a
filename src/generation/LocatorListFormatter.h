#pragma once

#include "generation/ParsedLocator.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tav {

class FormattingConverter;
class HeadingTextProcessor;
class Interaction;
class Locators;
struct IndexStyle;

// Formats the locator list of one heading: parses every locator, counts or drops repeats,
// merges pages into runs, abbreviates ranges by the run style, joins them with the style's
// separators after the leader (or the tab of right-aligned locators), translates locator
// characters and converts the result to output codes.
class LocatorListFormatter
{
public:
    struct Options
    {
        QString Dash; // joins the two pages of a range
        bool RightAlign = false; // a tab instead of the leader
        bool TranslateText = false; // the HTML preset passes locators through the translation table
        bool EscapeHtml = false; // locator text (not the dash, a user code) escaped for HTML
    };

    // locators is configured by the caller for generation; this formatter sets its dash.
    LocatorListFormatter(const IndexStyle &style, Locators &locators,
        const FormattingConverter &converter, const HeadingTextProcessor &headings,
        const Options &options, Interaction &ui);

    // The formatted list of items; an orphan candidate gets no lead-in. Empty when no item
    // holds a locator.
    QString Format(const QStringList &items, bool orphanCandidate);

private:
    // Where the formatting of a list has got to, for the diagnostic of a failure.
    struct Progress
    {
        int Checkpoint = 0;
        qsizetype Item = 0;
        qsizetype Kept = 0;
        QString Text;
    };

    std::vector<ParsedLocator> Parse(const QStringList &items, Progress &progress);
    QString Build(
        const std::vector<ParsedLocator> &locators, bool orphanCandidate, Progress &progress);
    QString FormSingle(const ParsedLocator &locator);
    QString FormRange(const ParsedLocator &locator);
    // A formed locator as output text: translated and escaped as the options ask.
    QString Piece(const QString &formed) const;
    QString TranslateCharacters(const QString &text) const;
    void ReportOutOfOrder();
    void ReportFailure(const Progress &progress, const char *what);

    const IndexStyle &m_style;
    Locators &m_locators;
    const FormattingConverter &m_converter;
    const HeadingTextProcessor &m_headings;
    Options m_options;
    QString m_leadIn;
    Interaction &m_ui;
    bool m_outOfOrderReported = false;
};

} // namespace tav
