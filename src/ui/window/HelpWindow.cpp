/*
 * Runs a separate help window that shows HTML pages from the program's resources, with their
 * titles listed at the side. Each topic's name keys its list item and also names its resource
 * file. The keyboard topic is the exception: its page is HTML passed in through SetKeyboardPage.
 * Clicking a link and picking a list item both lead to ShowTopic, which keeps the list selection
 * on the page shown. Search hides every topic whose page text lacks any of the typed words.
 */
#include "ui/window/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

struct Topic
{
    QString name;
    QString title;
};

const QList<Topic> &Topics()
{
    // The order here is the order of the list, and the first name is the one Contents returns.
    static const QList<Topic> topics {
        { u"index"_s, u"Contents"_s },
        { u"main-window"_s, u"The main window"_s },
        { u"index-files"_s, u"Creating and opening indexes"_s },
        { u"views"_s, u"Views, groups and filters"_s },
        { u"maintenance"_s, u"Backups, snapshots and file management"_s },
        { u"generating"_s, u"Generating the index"_s },
        { u"command-line"_s, u"The command-line tool"_s },
        { u"keyboard"_s, u"Keyboard shortcuts"_s },
    };
    return topics;
}

// The item data role under which each list item keeps its topic name.
constexpr int TopicRole = Qt::UserRole;

} // namespace

QString HelpWindow::Contents()
{
    return u"index"_s;
}

QString HelpWindow::MainWindowTopic()
{
    return u"main-window"_s;
}

QString HelpWindow::KeyboardTopic()
{
    return u"keyboard"_s;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_search(new QLineEdit(this))
    , m_topics(new QListWidget(this))
    , m_page(new QTextBrowser(this))
{
    setWindowTitle(u"TAV Index Help"_s);
    m_search->setPlaceholderText(u"Search the guide"_s);
    m_search->setClearButtonEnabled(true);
    for (const Topic &topic : Topics()) {
        auto *item = new QListWidgetItem(topic.title, m_topics);
        item->setData(TopicRole, topic.name);
    }
    // The browser does not follow links itself. The link's file name without its extension is
    // taken as the topic, so a link to views.html shows the views topic.
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this,
        [this](const QUrl &url) { ShowTopic(url.fileName().section(u'.', 0, 0)); });
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::Search);
    // A null item, as when the list has no current item, is ignored.
    connect(m_topics, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            ShowTopic(item->data(TopicRole).toString());
    });

    // The list is as wide as its longest title, the page takes the rest.
    m_topics->setMinimumWidth(m_topics->sizeHintForColumn(0) + 2 * m_topics->frameWidth() + 4);
    auto *side = new QVBoxLayout;
    side->addWidget(m_search);
    side->addWidget(m_topics);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(side, 0);
    layout->addWidget(m_page, 1);
    resize(820, 560);
}

void HelpWindow::SetKeyboardPage(const QString &html)
{
    m_keyboardPage = html;
    // A keyboard page already on screen is replaced at once; otherwise the new HTML appears the
    // next time that topic is shown.
    if (m_current == KeyboardTopic())
        m_page->setHtml(html);
}

QString HelpWindow::PageHtml(const QString &topic) const
{
    if (topic == KeyboardTopic())
        return m_keyboardPage;
    // A topic without a resource page gives empty HTML, which ShowTopic treats as nothing to show.
    QFile file(u":/help/"_s + topic + u".html"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void HelpWindow::ShowTopic(const QString &topic)
{
    const QString html = PageHtml(topic);
    // An empty page leaves both the current topic and the page on screen unchanged.
    if (html.isEmpty())
        return;
    m_current = topic;
    m_page->setHtml(html);
    for (int row = 0; row < m_topics->count(); ++row) {
        QListWidgetItem *item = m_topics->item(row);
        // Only a different item is made current. Making it current fires currentItemChanged, which
        // shows the same topic once more.
        if (item->data(TopicRole).toString() == topic && m_topics->currentItem() != item)
            m_topics->setCurrentItem(item);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowSearch()
{
    // The first opening shows the contents page, so the search box never sits beside an empty
    // page.
    if (m_current.isEmpty())
        ShowTopic(Contents());
    show();
    raise();
    activateWindow();
    m_search->setFocus();
    m_search->selectAll();
}

void HelpWindow::Search(const QString &words)
{
    // Every word must appear, in any case. An empty search matches every topic because all_of is
    // true over no words, so the whole list shows again.
    const QStringList wanted = words.split(u' ', Qt::SkipEmptyParts);
    for (int row = 0; row < m_topics->count(); ++row) {
        QListWidgetItem *item = m_topics->item(row);
        QTextDocument document;
        // Each page is loaded and turned into plain text on every change to the search text, so
        // tags and attributes are never matched.
        document.setHtml(PageHtml(item->data(TopicRole).toString()));
        const QString text = document.toPlainText();
        const bool match = std::all_of(wanted.cbegin(), wanted.cend(),
            [&text](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
        item->setHidden(!match);
    }
}

// Returns the topic names of the items the search left visible, in list order.
QStringList HelpWindow::ListedTopics() const
{
    QStringList listed;
    for (int row = 0; row < m_topics->count(); ++row) {
        if (!m_topics->item(row)->isHidden())
            listed.append(m_topics->item(row)->data(TopicRole).toString());
    }
    return listed;
}

QString HelpWindow::PageText() const
{
    return m_page->toPlainText();
}

} // namespace tav
