#pragma once

#include "commands/search/FindReplace.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tav {

class FindReplaceHost;
class IndexData;

// The modeless "Find/Replace" dialog. It has two states: "Find" (the next press starts a
// new search) and "Find Next" (a match is on show and can be replaced). Any change of the
// search texts or options goes back to "Find". Closing only hides it, so its lists of
// earlier texts and its options last for the run of the program.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    FindReplaceDialog(FindReplaceHost &host, QWidget *parent = nullptr);
    ~FindReplaceDialog() override;

    // Shows the dialog with the current cell's text to search for.
    void Open();
    // The main window's Find Next: the next match of the search last defined here.
    void FindNextFromWindow();

    // The controls, for the window's tests.
    QComboBox &FindWhatBox() { return *m_findWhat; }
    QComboBox &ReplaceWithBox() { return *m_replaceWith; }
    QComboBox &FieldBox() { return *m_field; }
    QComboBox &FormatBox() { return *m_format; }
    QCheckBox &GroupResultsBox() { return *m_groupResults; }
    QCheckBox &PatternsBox() { return *m_patterns; }
    QCheckBox &RegularExpressionBox() { return *m_regularExpression; }
    QCheckBox &MaintainCaseBox() { return *m_maintainCase; }
    QPushButton &FindButton() { return *m_findButton; }
    QPushButton &ReplaceButton() { return *m_replaceButton; }
    QPushButton &ReplaceAllButton() { return *m_replaceAllButton; }
    QPushButton &CloseButton() { return *m_closeButton; }
    QString MatchingFieldText() const;
    QString ReplaceResultText() const;

protected:
    void reject() override;

private:
    void BuildControls();
    void Reset();
    void ApplyOptionRules();
    SearchSettings TakeSettings();
    void FindPressed();
    void StartSearch();
    void GroupSearch();
    void SearchNext(bool focusDialog);
    void ShowMatch(const FindReplace::Match &match);
    void ReplacePressed();
    void ReplaceAllPressed();
    // Whether the engine still searches the view the window shows.
    bool SearchDefined() const;
    void BeginRunning();
    void EndRunning();

    FindReplaceHost &m_host;
    std::unique_ptr<FindReplace> m_engine;
    IndexData *m_engineView = nullptr;
    bool m_matchShown = false;
    bool m_running = false;

    QComboBox *m_findWhat = nullptr;
    QComboBox *m_replaceWith = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_field = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_groupResults = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeField = nullptr;
    QCheckBox *m_patterns = nullptr;
    QCheckBox *m_regularExpression = nullptr;
    QCheckBox *m_maintainCase = nullptr;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLineEdit *m_matchingField = nullptr;
    QLineEdit *m_replaceResult = nullptr;
};

} // namespace tav
