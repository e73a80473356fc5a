/*
 * Builds the start page as a grid: the title across the top, the three buttons and the sample hint
 * in the left column, and the recent list in the right column, which stretches. Each button click
 * is re-emitted as one of the page's signals. Activating a recent entry emits the slot number that
 * SetRecentFiles stored in that item.
 */
#include "ui/window/StartPage.h"

#include "shell/IndexPath.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

using namespace Qt::Literals::StringLiterals;

StartPage::StartPage(QWidget *parent)
    : QWidget(parent)
    , m_new(new QPushButton(u"&New Index..."_s, this))
    , m_open(new QPushButton(u"&Open Index..."_s, this))
    , m_sample(new QPushButton(u"Open the &Sample Index"_s, this))
    , m_recent(new QListWidget(this))
{
    // Auto fill with the Base role paints the page in the colour of a list or edit field instead
    // of the window background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto *title = new QLabel(u"<h2>TAV Index</h2>"_s, this);
    auto *recentTitle = new QLabel(u"&Recent indexes:"_s, this);
    // The label's &R mnemonic moves the focus to the list.
    recentTitle->setBuddy(m_recent);
    auto *hint
        = new QLabel(u"The sample index is the printed index of a book on indexing, one record per "
                     u"reference: a place to try the views, the preview and Generate."_s,
            this);
    hint->setWordWrap(true);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_open);
    buttons->addWidget(m_sample);
    buttons->addWidget(hint);
    // The stretch keeps the buttons at the top as the page grows taller.
    buttons->addStretch(1);
    auto *recent = new QVBoxLayout;
    recent->addWidget(recentTitle);
    recent->addWidget(m_recent, 1);
    auto *layout = new QGridLayout(this);
    layout->addWidget(title, 0, 0, 1, 2);
    layout->addLayout(buttons, 1, 0);
    layout->addLayout(recent, 1, 1);
    // Only column 1 stretches, so the buttons keep their width and the list takes the rest.
    layout->setColumnStretch(1, 1);

    connect(m_new, &QPushButton::clicked, this, &StartPage::NewChosen);
    connect(m_open, &QPushButton::clicked, this, &StartPage::OpenChosen);
    connect(m_sample, &QPushButton::clicked, this, &StartPage::SampleChosen);
    // The slot is read back from Qt::UserRole, where SetRecentFiles put it.
    connect(m_recent, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { Q_EMIT RecentChosen(item->data(Qt::UserRole).toInt()); });
}

void StartPage::SetRecentFiles(const QList<RecentFiles::MenuEntry> &entries)
{
    // The list is wider than a menu: more of each path fits.
    constexpr int ListWidth = 80;
    m_recent->clear();
    for (const RecentFiles::MenuEntry &entry : entries) {
        // The item shows the path shortened to ListWidth and its tooltip shows the full path. Both
        // use the platform's separators.
        auto *item = new QListWidgetItem(
            QDir::toNativeSeparators(IndexPath::ShortenPath(entry.path, ListWidth, QString())),
            m_recent);
        item->setData(Qt::UserRole, entry.slot);
        item->setToolTip(QDir::toNativeSeparators(entry.path));
    }
    // The first entry, the most recent, is made current so keyboard use starts there.
    if (m_recent->count() > 0)
        m_recent->setCurrentRow(0);
}

} // namespace tav
