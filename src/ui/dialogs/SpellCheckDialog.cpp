/*
 * Steps a SpellCheckRun through its unknown words one at a time. Begin asks the run for the first
 * finding, and ShowCurrent fills in the title, the word, the heading with the word in red, and the
 * suggestions. Each button wraps its run call in Act, which then moves the run on and shows the
 * next finding, or accepts the dialog when Next reports the end; Stop rejects. The "Change to" box
 * follows the chosen suggestion and is what Change and Change All pass to the run.
 */
#include "ui/dialogs/SpellCheckDialog.h"

#include "commands/spelling/HeadingWords.h"
#include "commands/spelling/SpellCheckRun.h"
#include "commands/spelling/SpellChecker.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tav {

namespace {

const QString Caption = QStringLiteral(" - Spell Check");

// The heading in plain text with the unknown word picked out.
QString HeadingHtml(const SpellCheckRun::Finding &finding)
{
    // finding.start is an offset into the plain text of the heading, so the split is made on
    // HeadingWords' plain form.
    const QString plain = HeadingWords(finding.heading).Plain();
    // Each part is escaped on its own so markup characters in the heading show as typed. For
    // example, plain "a bd c" with start 2 and word "bd" gives "a ", then "bd" in bold red, then "
    // c".
    return plain.left(finding.start).toHtmlEscaped() + QStringLiteral("<b><font color=\"red\">")
        + finding.word.toHtmlEscaped() + QStringLiteral("</font></b>")
        + plain.mid(finding.start + finding.word.size()).toHtmlEscaped();
}

} // namespace

SpellCheckDialog::SpellCheckDialog(SpellCheckRun &run, QString userDictionary, QWidget *parent)
    : QDialog(parent)
    , m_run(run)
    , m_userDictionary(std::move(userDictionary))
    , m_text(new QTextEdit(this))
    , m_word(new QLabel(this))
    , m_changeTo(new QLineEdit(this))
    , m_suggestions(new QListWidget(this))
    , m_change(new QPushButton(QStringLiteral("&Change"), this))
{
    setWindowTitle(QStringLiteral("Spell Check"));
    m_text->setReadOnly(true);
    m_text->setMaximumHeight(80);

    auto *changeAll = new QPushButton(QStringLiteral("Change A&ll"), this);
    auto *ignore = new QPushButton(QStringLiteral("&Ignore"), this);
    auto *ignoreAll = new QPushButton(QStringLiteral("I&gnore All"), this);
    auto *add = new QPushButton(QStringLiteral("&Add to Dictionary"), this);
    auto *addToIndex = new QPushButton(QStringLiteral("Add to Index &Words"), this);
    addToIndex->setToolTip(QStringLiteral("Take the word as correct in this index only"));
    auto *stop = new QPushButton(QStringLiteral("&Stop"), this);
    // As the default button, Change is carried out by Enter in the "Change to" box.
    m_change->setDefault(true);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : { ignore, ignoreAll, m_change, changeAll, add, addToIndex, stop })
        buttons->addWidget(button);
    buttons->addStretch();

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Not in dictionary:"), this), 0, 0);
    fields->addWidget(m_word, 0, 1);
    fields->addWidget(m_text, 1, 0, 1, 2);
    auto *changeLabel = new QLabel(QStringLiteral("C&hange to:"), this);
    changeLabel->setBuddy(m_changeTo);
    fields->addWidget(changeLabel, 2, 0);
    fields->addWidget(m_changeTo, 2, 1);
    auto *suggestionsLabel = new QLabel(QStringLiteral("S&uggestions:"), this);
    suggestionsLabel->setBuddy(m_suggestions);
    fields->addWidget(suggestionsLabel, 3, 0, Qt::AlignTop);
    fields->addWidget(m_suggestions, 3, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // Choosing a suggestion copies it into the box, where it can still be edited before Change.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    // A double-click acts as Change with whatever the box holds, which is the suggestion the click
    // made current.
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this,
        [this] { Act([this] { m_run.Change(Replacement()); }); });
    connect(m_change, &QPushButton::clicked, this,
        [this] { Act([this] { m_run.Change(Replacement()); }); });
    connect(changeAll, &QPushButton::clicked, this,
        [this] { Act([this] { m_run.ChangeAll(Replacement()); }); });
    connect(ignore, &QPushButton::clicked, this, [this] { Act([this] { m_run.Ignore(); }); });
    connect(ignoreAll, &QPushButton::clicked, this, [this] { Act([this] { m_run.IgnoreAll(); }); });
    connect(add, &QPushButton::clicked, this, [this] {
        Act([this] {
            // When the word cannot be added to the user dictionary, it is ignored once so the run
            // still moves on.
            if (!m_run.AddToUserDictionary(m_userDictionary))
                m_run.Ignore();
        });
    });
    connect(addToIndex, &QPushButton::clicked, this,
        [this] { Act([this] { m_run.AddToIndexWords(); }); });
    // Stop rejects without moving the run on.
    connect(stop, &QPushButton::clicked, this, &QDialog::reject);

    // 60 % of the screen's width and height, at its top, centred.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an area of 1920 by 1040 gives 1152 by 624, placed at x = left + 384 at the
        // top of the area.
        resize(area.width() * 6 / 10, area.height() * 6 / 10);
        move(area.left() + (area.width() - width()) / 2, area.top());
    }
}

bool SpellCheckDialog::Begin()
{
    // When Next finds no unknown word, the window is left unshown.
    if (!m_run.Next())
        return false;
    ShowCurrent();
    return true;
}

QString SpellCheckDialog::Replacement() const
{
    return m_changeTo->text();
}

void SpellCheckDialog::Act(const std::function<void()> &action)
{
    // The action comes first, so the run deals with the current word before Next moves past it.
    action();
    if (!m_run.Next()) {
        accept();
        return;
    }
    ShowCurrent();
}

void SpellCheckDialog::ShowCurrent()
{
    // Only reached after Next has returned true, when the run has a current finding.
    const SpellCheckRun::Finding &finding = *m_run.Current();
    setWindowTitle(finding.page + Caption);
    m_word->setText(finding.word);
    m_text->setHtml(HeadingHtml(finding));
    m_suggestions->clear();
    // The list holds at most SpellChecker::MostSuggestions suggestions.
    m_suggestions->addItems(m_run.Suggestions(SpellChecker::MostSuggestions));
    // With no suggestions, the box holds the word itself for the user to correct.
    m_changeTo->setText(m_suggestions->count() > 0 ? m_suggestions->item(0)->text() : finding.word);
    m_changeTo->setFocus();
    // Focus plus select-all lets typing replace the proposed text straight away.
    m_changeTo->selectAll();
}

} // namespace tav
