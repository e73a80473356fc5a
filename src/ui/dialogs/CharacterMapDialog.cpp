/*
 * Shows the characters of a Unicode block, or of a name search, in an icon grid and reports the
 * one chosen. Choosing a block fills the grid with that block. Typing in the search box restarts a
 * single-shot timer whose timeout runs the search, and an empty search falls back to the current
 * block. Each fill stores every character's code on its item and selects the first item. It then
 * refreshes the description label and the Insert button, which is enabled only while an item is
 * current. Insert or a double click accepts, and Chosen turns the current item's code back into
 * text.
 */
#include "ui/dialogs/CharacterMapDialog.h"

#include "text/CharacterNames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tav {

namespace {

// The character of an item, kept apart from its shown text.
constexpr int CodeRole = Qt::UserRole;
// A search waits for a pause in typing, since each one reads every character name.
constexpr int SearchDelayMs = 250;

} // namespace

CharacterMapDialog::CharacterMapDialog(QWidget *parent)
    : QDialog(parent)
    , m_blocks(new QComboBox(this))
    , m_search(new QLineEdit(this))
    , m_characters(new QListWidget(this))
    , m_description(new QLabel(this))
    , m_insert(nullptr)
{
    setWindowTitle(QStringLiteral("Character Map"));
    for (const CharacterNames::Block &block : CharacterNames::Blocks())
        m_blocks->addItem(block.name);
    m_search->setPlaceholderText(
        QStringLiteral("Words of the character's name, or U+ and its code"));
    m_search->setClearButtonEnabled(true);

    // A grid of equal cells, each wide enough for a wide character at twice the text size.
    QFont large = m_characters->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    m_characters->setFont(large);
    // A line height of 20 pixels gives square cells of 30.
    const int cell = QFontMetrics(large).height() * 3 / 2;
    m_characters->setViewMode(QListView::IconMode);
    m_characters->setMovement(QListView::Static);
    m_characters->setResizeMode(QListView::Adjust);
    m_characters->setUniformItemSizes(true);
    m_characters->setGridSize(QSize(cell, cell));
    // Room for 16 cells across and 8 down; with 30-pixel cells this is 504 by 240.
    m_characters->setMinimumSize(cell * 16 + 24, cell * 8);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(this);
    // Must be set before the ShowBlock(0) below, since Describe enables or disables it.
    m_insert = buttons->addButton(QStringLiteral("&Insert"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Block:"), m_blocks);
    choices->addRow(QStringLiteral("&Search:"), m_search);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_characters, 1);
    layout->addWidget(m_description);
    layout->addWidget(buttons);

    auto *searchTimer = new QTimer(this);
    searchTimer->setSingleShot(true);
    searchTimer->setInterval(SearchDelayMs);
    // Each change restarts the countdown; qOverload picks the start() that takes no interval.
    connect(m_search, &QLineEdit::textChanged, searchTimer, qOverload<>(&QTimer::start));
    connect(searchTimer, &QTimer::timeout, this, [this] { ShowFound(m_search->text()); });
    connect(m_blocks, &QComboBox::currentIndexChanged, this, &CharacterMapDialog::ShowBlock);
    connect(m_characters, &QListWidget::currentItemChanged, this, &CharacterMapDialog::Describe);
    connect(m_characters, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Fills the grid with the first block, which also runs Describe and so sets the Insert button
    // and the label.
    ShowBlock(0);
}

QString CharacterMapDialog::Chosen() const
{
    const QListWidgetItem *item = m_characters->currentItem();
    if (!item)
        return QString();
    const char32_t c = char32_t(item->data(CodeRole).toUInt());
    return CharacterNames::Text(c);
}

std::optional<QString> CharacterMapDialog::Choose(QWidget *parent)
{
    CharacterMapDialog dialog(parent);
    // An accept with nothing current still gives nullopt, because Chosen is then empty.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return dialog.Chosen();
}

void CharacterMapDialog::ShowBlock(int index)
{
    const QList<CharacterNames::Block> &blocks = CharacterNames::Blocks();
    // Guards -1, which is the index of an empty block list, and any index past its end.
    if (index < 0 || index >= blocks.size())
        return;
    Fill(CharacterNames::Characters(blocks[index]));
}

void CharacterMapDialog::ShowFound(const QString &words)
{
    // Whitespace alone counts as no search and shows the block chosen in the combo box again.
    if (words.trimmed().isEmpty()) {
        ShowBlock(m_blocks->currentIndex());
        return;
    }
    Fill(CharacterNames::Find(words, SearchLimit));
}

void CharacterMapDialog::Fill(const QList<char32_t> &characters)
{
    m_characters->clear();
    for (const char32_t c : characters) {
        auto *item = new QListWidgetItem(CharacterNames::Text(c), m_characters);
        item->setData(CodeRole, uint(c));
        item->setTextAlignment(Qt::AlignCenter);
        // The tooltip, code then name, is also the text that Describe puts in the label.
        item->setToolTip(CharacterNames::CodeOf(c) + u' ' + CharacterNames::Name(c));
    }
    if (m_characters->count() > 0)
        m_characters->setCurrentRow(0);
    // Called directly so that an empty result, with nothing made current, still clears the label
    // and disables Insert.
    Describe();
}

void CharacterMapDialog::Describe()
{
    // Reads the current item itself, so it serves both as the currentItemChanged slot, whose
    // arguments it ignores, and as a direct call after a fill.
    const QListWidgetItem *item = m_characters->currentItem();
    m_insert->setEnabled(item != nullptr);
    m_description->setText(item ? item->toolTip() : QString());
}

} // namespace tav
