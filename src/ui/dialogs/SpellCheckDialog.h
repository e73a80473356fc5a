#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace tav {

class SpellCheckRun;

// The "Spell Check" window: the heading with the word the dictionary does not know, what to
// change it to (the suggestions below), and what to do with it. It walks the run from word
// to word and closes when the run reaches the end (accepted) or the user stops (rejected).
class SpellCheckDialog : public QDialog
{
    Q_OBJECT

public:
    SpellCheckDialog(SpellCheckRun &run, QString userDictionary, QWidget *parent);

    // Moves to the first unknown word; false when there is none, and the window need not
    // be shown.
    bool Begin();

    QPushButton *ChangeButton() const { return m_change; }

private:
    // Carries out the user's choice and shows the next word, or closes at the end.
    void Act(const std::function<void()> &action);
    void ShowCurrent();
    QString Replacement() const;

    SpellCheckRun &m_run;
    QString m_userDictionary;
    QTextEdit *m_text;
    QLabel *m_word;
    QLineEdit *m_changeTo;
    QListWidget *m_suggestions;
    QPushButton *m_change;
};

} // namespace tav
