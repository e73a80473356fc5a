/*
 * A two-stage dialog on a stacked widget. The first page has check boxes for the statistics items,
 * seeded from shown. OK runs Compute, which calls the supplied function, builds lines for the
 * ticked items with StatisticsReport::Lines, shows them as HTML on the second page, and swaps OK
 * for Print. Print sends the same stored lines through ReportPrinter in a print preview. Close
 * accepts at either stage.
 */
#include "ui/dialogs/StatisticsDialog.h"

#include "ui/dialogs/ReportPrinter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tav {

StatisticsDialog::StatisticsDialog(StatisticsReport::Choice shown, QString indexName,
    std::function<std::optional<IndexStatistics>()> compute, QWidget *parent)
    : QDialog(parent)
    , m_shown(shown)
    , m_indexName(std::move(indexName))
    , m_compute(std::move(compute))
    , m_pages(new QStackedWidget(this))
    , m_results(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_print(new QPushButton(QStringLiteral("Print"), this))
{
    setWindowTitle(QStringLiteral("Statistics"));
    using R = StatisticsReport;
    const std::pair<R::Item, QString> items[] = {
        { R::PagesIndexedItem, QStringLiteral("Pages &Indexed") },
        { R::ElapsedTimeItem, QStringLiteral("Elapsed &Time") },
        { R::EntriesPerPageItem, QStringLiteral("Entries Per &Page") },
        { R::EntryLengthsItem, QStringLiteral("&Entry Lengths") },
        { R::LinesItem, QStringLiteral("Number of &Lines") },
        { R::CrossReferencesItem, QStringLiteral("No. of &Cross-References") },
        { R::PageReferencesItem, QStringLiteral("Page &References") },
    };
    auto *choices = new QWidget(m_pages);
    auto *choiceLayout = new QVBoxLayout(choices);
    for (const auto &[item, caption] : items) {
        auto *box = new QCheckBox(caption, choices);
        // shown is indexed by item. m_boxes pairs each box with its item so Choice can write the
        // ticks back in the same positions.
        box->setChecked(shown[size_t(item)]);
        choiceLayout->addWidget(box);
        m_boxes.emplace_back(item, box);
    }
    m_pages->addWidget(choices);
    m_results->setTextFormat(Qt::RichText);
    m_results->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pages->addWidget(m_results);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    m_print->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : { m_ok, m_print, close })
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &StatisticsDialog::Compute);
    connect(m_print, &QPushButton::clicked, this, &StatisticsDialog::Print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

StatisticsReport::Choice StatisticsDialog::Choice() const
{
    // Starting from m_shown means any entry of the choice without a check box keeps the value it
    // was given.
    StatisticsReport::Choice choice = m_shown;
    for (const auto &[item, box] : m_boxes)
        choice[size_t(item)] = box->isChecked();
    return choice;
}

void StatisticsDialog::Compute()
{
    const std::optional<IndexStatistics> statistics = m_compute();
    // When compute gives nothing, the dialog stays on the choices page with OK still shown, and
    // m_lines keeps its earlier contents.
    if (!statistics)
        return;
    m_lines = StatisticsReport::Lines(*statistics, m_indexName, Choice());
    // The pre element keeps the spaces and line breaks of the lines, in a sans-serif face.
    QString html = QStringLiteral("<pre style=\"font-family: sans-serif\">");
    for (const StatisticsReport::Line &line : m_lines) {
        // A line with gapBefore is preceded by an empty line.
        if (line.gapBefore)
            html += u'\n';
        const QString label = line.label.toHtmlEscaped();
        // Only the label is bold; the value follows it directly, with nothing added between them.
        html += (line.bold ? QStringLiteral("<b>") + label + QStringLiteral("</b>") : label)
            + line.value.toHtmlEscaped() + u'\n';
    }
    m_results->setText(html + QStringLiteral("</pre>"));
    m_pages->setCurrentWidget(m_results);
    setWindowTitle(QStringLiteral("Results"));
    m_ok->hide();
    m_print->show();
    // adjustSize fits the window to the results page, which replaced the choices.
    adjustSize();
}

void StatisticsDialog::Print()
{
    QStringList texts;
    QList<bool> bold;
    for (const StatisticsReport::Line &line : m_lines) {
        if (line.gapBefore) {
            // A gap becomes an empty paragraph so the printed report is spaced like the screen.
            // The matching false keeps bold aligned with texts by position.
            texts.append(QString());
            bold.append(false);
        }
        texts.append(line.Text());
        bold.append(line.bold);
    }
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    // texts and bold are captured by reference, which holds because preview.exec() returns before
    // they go out of scope. Each request builds a new ReportPrinter, so page numbers start again
    // at 1 whenever the preview repaints.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *target) {
        ReportPrinter(*target, QStringLiteral("Statistics")).Print(texts, bold);
    });
    preview.exec();
}

} // namespace tav
