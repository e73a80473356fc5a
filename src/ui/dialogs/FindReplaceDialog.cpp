/*
 * Runs a modeless search and replace over the view that FindReplaceHost supplies, with one
 * FindReplace engine per search. Find builds a new engine from the current controls, unless a
 * match is already on show for the same view; in that case it asks the engine for the next match.
 * Replace and Replace All act only while a match is shown. Any edit to the texts or options calls
 * Reset, which returns to the Find state. BeginRunning and EndRunning bracket each engine call:
 * they swap Close for Cancel, and while a run lasts they block new presses and closing.
 */
#include "ui/dialogs/FindReplaceDialog.h"

#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "text/FormatCoverage.h"
#include "ui/dialogs/FindReplaceHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString FindCaption = u"Find"_s;
const QString FindNextCaption = u"Find &Next"_s;
const QString CloseCaption = u"Close"_s;
const QString CancelCaption = u"Cancel"_s;
const QString NoticeTitle = u"Notice"_s;

QComboBox *EditableList(QWidget *parent)
{
    // NoInsert stops Enter from adding the typed text to the list, so texts are added only through
    // Remember when a search starts.
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(30);
    return box;
}

// Keeps a text used in a search at the top of its list, once.
void Remember(QComboBox &list, const QString &text)
{
    // Only an exact, case-sensitive match counts as already stored, so "Cat" and "cat" are both
    // kept. An empty text is never stored, and an existing entry stays where it is rather than
    // moving to the top.
    if (text.isEmpty() || list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    list.insertItem(0, text);
    list.setCurrentIndex(0);
}

} // namespace

FindReplaceDialog::FindReplaceDialog(FindReplaceHost &host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(u"Find/Replace"_s);
    // Modeless, so show() returns at once and the main window stays usable while matches are
    // stepped through.
    setModal(false);
    BuildControls();
    Reset();
}

FindReplaceDialog::~FindReplaceDialog() = default;

void FindReplaceDialog::BuildControls()
{
    m_findWhat = EditableList(this);
    m_replaceWith = EditableList(this);
    m_direction = new QComboBox(this);
    // The index order All, Down, Up is cast straight to SearchSettings::Direction in TakeSettings,
    // so it must follow that enum's order.
    m_direction->addItems({ u"All"_s, u"Down"_s, u"Up"_s });
    m_field = new QComboBox(this);
    // Index 0 means every field. Index n from 1 maps to column IndexData::ColMain + n - 1, so Sub2
    // at index 3 gives ColMain + 2.
    m_field->addItems({ u"All"_s, u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s, u"Page"_s });
    // "Any", then the formats in the order of FormatCoverage::Letters.
    m_format = new QComboBox(this);
    m_format->addItems({ u"Any"_s, u"Bold"_s, u"Italic"_s, u"Underline"_s, u"Superscript"_s,
        u"Subscript"_s, u"Small Capitals"_s, u"Alternate Font"_s });
    m_groupResults = new QCheckBox(u"&Group Search Results"_s, this);
    m_matchCase = new QCheckBox(u"Match Ca&se"_s, this);
    m_wholeField = new QCheckBox(u"R&eplace Whole Field"_s, this);
    m_patterns = new QCheckBox(u"&Use Pattern Matching"_s, this);
    m_regularExpression = new QCheckBox(u"Regular E&xpression"_s, this);
    m_maintainCase = new QCheckBox(u"&Maintain Case"_s, this);
    m_findButton = new QPushButton(FindCaption, this);
    // As the default button, Find is what Enter presses.
    m_findButton->setDefault(true);
    m_closeButton = new QPushButton(CloseCaption, this);
    m_replaceButton = new QPushButton(u"&Replace"_s, this);
    m_replaceAllButton = new QPushButton(u"Replace &All"_s, this);
    m_matchingField = new QLineEdit(this);
    m_matchingField->setReadOnly(true);
    m_replaceResult = new QLineEdit(this);
    m_replaceResult->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(u"&Find What:"_s, m_findWhat);
    form->addRow(u"Replace &With:"_s, m_replaceWith);
    form->addRow(u"&Direction:"_s, m_direction);
    form->addRow(u"F&ield:"_s, m_field);
    form->addRow(u"F&ormat:"_s, m_format);
    auto *options = new QGridLayout;
    options->addWidget(m_groupResults, 0, 0);
    options->addWidget(m_matchCase, 0, 1);
    options->addWidget(m_wholeField, 1, 0);
    options->addWidget(m_patterns, 1, 1);
    options->addWidget(m_maintainCase, 2, 0);
    options->addWidget(m_regularExpression, 2, 1);
    auto *results = new QFormLayout;
    results->addRow(u"Matching Field Contents:"_s, m_matchingField);
    results->addRow(u"Replace Will Result In:"_s, m_replaceResult);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : { m_findButton, m_closeButton, m_replaceButton, m_replaceAllButton })
        buttons->addWidget(button);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(options);
    left->addLayout(results);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Every change of what is searched for puts the dialog back to a new search.
    const auto reset = [this] {
        ApplyOptionRules();
        Reset();
    };
    connect(m_findWhat, &QComboBox::editTextChanged, this, reset);
    connect(m_replaceWith, &QComboBox::editTextChanged, this, reset);
    connect(m_direction, &QComboBox::currentIndexChanged, this, reset);
    connect(m_field, &QComboBox::currentIndexChanged, this, reset);
    connect(m_format, &QComboBox::currentIndexChanged, this, reset);
    // These use clicked, not toggled, so the setChecked calls in ApplyOptionRules and in the
    // lambdas below do not fire the reset again.
    for (QCheckBox *option : { m_groupResults, m_matchCase, m_wholeField, m_patterns,
             m_regularExpression, m_maintainCase })
        connect(option, &QCheckBox::clicked, this, reset);
    // The two ways of reading the search text exclude each other.
    connect(m_patterns, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_regularExpression->setChecked(false);
        ApplyOptionRules();
    });
    connect(m_regularExpression, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_patterns->setChecked(false);
        ApplyOptionRules();
    });
    connect(m_findButton, &QPushButton::clicked, this, &FindReplaceDialog::FindPressed);
    connect(m_replaceButton, &QPushButton::clicked, this, &FindReplaceDialog::ReplacePressed);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &FindReplaceDialog::ReplaceAllPressed);
    connect(m_closeButton, &QPushButton::clicked, this, &FindReplaceDialog::reject);
    // Brings Maintain Case, Direction and Replace With into line with the starting check states
    // before the dialog is first shown.
    ApplyOptionRules();
}

void FindReplaceDialog::Open()
{
    // The row being typed is stored first, so the cell text taken next is the stored one.
    m_host.CommitGrid();
    m_findWhat->setEditText(m_host.CurrentCellText());
    show();
    raise();
    activateWindow();
    m_findWhat->setFocus();
    m_findWhat->lineEdit()->selectAll();
}

void FindReplaceDialog::ApplyOptionRules()
{
    // Group references take the place of case keeping in pattern and expression searches;
    // a search text of several words has no one letter case to keep.
    const bool readAsPattern = m_patterns->isChecked() || m_regularExpression->isChecked();
    // With Patterns or Regular Expression on, Maintain Case is only disabled and keeps its check
    // for when both are off again; TakeSettings ignores it while it is disabled. A find text with
    // a space, such as "cat dog", also clears the check.
    if (readAsPattern) {
        m_maintainCase->setEnabled(false);
    } else if (m_findWhat->currentText().contains(u' ')) {
        m_maintainCase->setChecked(false);
        m_maintainCase->setEnabled(false);
    } else {
        m_maintainCase->setEnabled(true);
    }
    const bool grouping = m_groupResults->isChecked();
    // Changing the index fires the reset once more. That second pass finds the index already 0, so
    // it emits nothing and the recursion stops.
    if (grouping)
        m_direction->setCurrentIndex(0);
    m_direction->setEnabled(!grouping);
    m_replaceWith->setEnabled(!grouping);
}

void FindReplaceDialog::Reset()
{
    // Clearing m_matchShown makes the next Find press build a new engine. The old engine is kept,
    // so FindNextFromWindow can still continue it.
    m_matchShown = false;
    m_findButton->setText(FindCaption);
    m_findButton->setEnabled(true);
    m_replaceButton->setEnabled(false);
    m_replaceAllButton->setEnabled(false);
    m_closeButton->setText(CloseCaption);
    m_matchingField->clear();
    m_replaceResult->clear();
}

SearchSettings FindReplaceDialog::TakeSettings()
{
    SearchSettings settings;
    settings.findWhat = m_findWhat->currentText();
    settings.replaceWith = m_replaceWith->currentText();
    // Patterns wins if both boxes are checked. With neither checked, mode keeps the default that
    // SearchSettings gives it.
    if (m_patterns->isChecked())
        settings.mode = PatternMatching::Mode::Patterns;
    else if (m_regularExpression->isChecked())
        settings.mode = PatternMatching::Mode::RegularExpression;
    settings.matchCase = m_matchCase->isChecked();
    // A box that is checked but disabled, as a pattern search leaves it, counts as off.
    settings.maintainCase = m_maintainCase->isChecked() && m_maintainCase->isEnabled();
    settings.wholeField = m_wholeField->isChecked();
    settings.direction = static_cast<SearchSettings::Direction>(m_direction->currentIndex());
    if (m_field->currentIndex() > 0)
        settings.fields = { IndexData::ColMain + m_field->currentIndex() - 1 };
    if (m_format->currentIndex() > 0)
        settings.formats = FormatCoverage::Letters().at(m_format->currentIndex() - 1);
    // Remembering the texts changes the lists' current texts; the reset that follows must not
    // undo the search being started.
    const QSignalBlocker findBlocker(m_findWhat);
    const QSignalBlocker replaceBlocker(m_replaceWith);
    Remember(*m_findWhat, settings.findWhat);
    Remember(*m_replaceWith, settings.replaceWith);
    return settings;
}

bool FindReplaceDialog::SearchDefined() const
{
    // Both the engine and its view must exist, and the view must still be the host's current one.
    // After another view is opened, the old engine is never used.
    return m_engine && m_engineView && m_engineView == m_host.View();
}

void FindReplaceDialog::BeginRunning()
{
    m_running = true;
    // Clears any earlier cancel request so that it cannot stop the run starting now.
    m_host.Ui().ClearCancel();
    m_findButton->setEnabled(false);
    m_replaceButton->setEnabled(false);
    m_replaceAllButton->setEnabled(false);
    m_closeButton->setText(CancelCaption);
}

void FindReplaceDialog::EndRunning()
{
    m_running = false;
    // Only the flag and the Close caption are restored here. Every caller then runs Reset or
    // ShowMatch, which set the other buttons.
    m_closeButton->setText(CloseCaption);
}

void FindReplaceDialog::FindPressed()
{
    if (m_running)
        return;
    // In the Find Next state, with the engine still on the host's view, a press continues the
    // search instead of starting a new one.
    if (m_matchShown && SearchDefined()) {
        SearchNext(true);
        return;
    }
    IndexData *view = m_host.View();
    if (!view)
        return;
    m_host.CommitGrid();
    // The new engine replaces the previous one along with its position. The row is committed first
    // so that the engine sees it.
    m_engine = std::make_unique<FindReplace>(*view, m_host.Ui());
    m_engineView = view;
    m_engine->SetSettings(TakeSettings());
    // A bad search text is only reported. The dialog stays in the Find state and no run begins.
    if (const QString error = m_engine->SearchTextError(); !error.isEmpty()) {
        m_host.Ui().Message(error, NoticeTitle, Interaction::Icon::Information);
        return;
    }
    if (m_groupResults->isChecked())
        GroupSearch();
    else
        StartSearch();
}

void FindReplaceDialog::GroupSearch()
{
    BeginRunning();
    const auto records = m_engine->MatchingRecords();
    EndRunning();
    Reset();
    // No value ends without a message. An empty list means the run finished and matched nothing.
    if (!records)
        return;
    if (records->isEmpty()) {
        m_host.Ui().Message(
            u"No matching records were found."_s, NoticeTitle, Interaction::Icon::Information);
        return;
    }
    // The dialog hides before the host shows the group of records.
    hide();
    m_host.ShowGroup(*records);
}

void FindReplaceDialog::StartSearch()
{
    BeginRunning();
    // The first search starts from the grid's current record.
    const auto match = m_engine->FindFirst(m_host.CurrentRecord());
    EndRunning();
    if (!match) {
        Reset();
        // The "nothing found" notice is skipped when the run ended because Cancel was requested.
        if (!m_host.Ui().CancelRequested())
            m_host.Ui().Message(
                u"No matching entries were found."_s, NoticeTitle, Interaction::Icon::Information);
        return;
    }
    ShowMatch(*match);
    m_findWhat->setFocus();
}

void FindReplaceDialog::SearchNext(bool focusDialog)
{
    BeginRunning();
    const auto match = m_engine->FindNext();
    EndRunning();
    if (!match) {
        Reset();
        m_host.Ui().Message(u"No additional matching entries were found."_s, NoticeTitle,
            Interaction::Icon::Information);
        return;
    }
    ShowMatch(*match);
    if (focusDialog)
        m_findWhat->setFocus();
}

void FindReplaceDialog::ShowMatch(const FindReplace::Match &match)
{
    m_matchShown = true;
    // The host moves the grid to the match, and the two read-only boxes show the field's text
    // before and after replacement.
    m_host.ShowMatch(match.record, match.field);
    m_matchingField->setText(match.fieldText);
    m_replaceResult->setText(match.replaced);
    m_findButton->setText(FindNextCaption);
    m_findButton->setEnabled(true);
    // Replace is offered only when results are not being grouped.
    const bool canReplace = !m_groupResults->isChecked();
    m_replaceButton->setEnabled(canReplace);
    m_replaceAllButton->setEnabled(canReplace);
}

void FindReplaceDialog::FindNextFromWindow()
{
    // This path does not need m_matchShown, so it can continue a search after Reset, as long as
    // the engine's view is still current.
    if (!SearchDefined()) {
        m_host.Ui().Message(
            u"You have not yet defined a search."_s, NoticeTitle, Interaction::Icon::Information);
        return;
    }
    m_host.CommitGrid();
    SearchNext(false);
}

void FindReplaceDialog::ReplacePressed()
{
    if (!m_matchShown || !SearchDefined())
        return;
    // The host is given the one change, so it reopens the view; the search then moves on to the
    // next match.
    m_host.RecordsChanged(m_engine->Replace());
    SearchNext(true);
}

void FindReplaceDialog::ReplaceAllPressed()
{
    if (!m_matchShown || !SearchDefined())
        return;
    BeginRunning();
    // PlanReplaceAll only gathers the changes; it returns no value when the run is cancelled.
    const auto changes = m_engine->PlanReplaceAll();
    EndRunning();
    // Reset runs whatever the outcome, so the next Find starts a new search.
    Reset();
    m_findWhat->setFocus();
    if (!changes) {
        // Nothing is written until every change is known, so a cancelled run changed nothing.
        m_host.Ui().Message(u"Global Replace was canceled.\r\n\r\n0 entries were replaced."_s,
            NoticeTitle, Interaction::Icon::Information);
        return;
    }
    // An empty plan skips the confirmation but still goes through Apply. The message then reports
    // the engine's own count.
    if (!changes->empty() && !m_host.ConfirmReplacements(*changes))
        return;
    m_host.RecordsChanged(m_engine->Apply(*changes));
    m_host.Ui().Message(QString::number(m_engine->ReplaceCount()) + u" entries were replaced."_s,
        NoticeTitle, Interaction::Icon::Information);
}

void FindReplaceDialog::reject()
{
    // Close, Esc and the window's close button all come here and do nothing during a run.
    // Otherwise the dialog only hides and resets, so the engine, the lists and the options remain.
    if (m_running)
        return;
    hide();
    Reset();
}

QString FindReplaceDialog::MatchingFieldText() const
{
    return m_matchingField->text();
}

QString FindReplaceDialog::ReplaceResultText() const
{
    return m_replaceResult->text();
}

} // namespace tav
