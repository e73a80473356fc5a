#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tav {

// The user guide: a list of topics at the left, the chosen page at the right, and a search
// field that narrows the list to the topics holding every word typed. The pages are HTML in
// the program's resources; the keyboard page is made from the menus, so it names the keys
// in force.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // Topic names, the page files without ".html".
    static QString Contents(); // "index"
    static QString MainWindowTopic(); // "main-window"
    static QString KeyboardTopic(); // "keyboard"

    explicit HelpWindow(QWidget *parent = nullptr);

    void SetKeyboardPage(const QString &html);
    void ShowTopic(const QString &topic);
    // The topic list with the cursor in the search field.
    void ShowSearch();
    // Narrows the list to the topics whose text holds every word of words.
    void Search(const QString &words);

    QString CurrentTopic() const { return m_current; }
    QStringList ListedTopics() const;
    QString PageText() const;

private:
    QString PageHtml(const QString &topic) const;

    QLineEdit *m_search;
    QListWidget *m_topics;
    QTextBrowser *m_page;
    QString m_keyboardPage;
    QString m_current;
};

} // namespace tav
