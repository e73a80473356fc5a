#pragma once

#include "generation/IndexStyle.h"

#include <QDialog>

class QTabWidget;

namespace tav {

class Interaction;
class OptionsPage;
class UserStyles;

// "Index Options": every tab edits one copy of the index style, which OK hands back whole
// and Cancel drops. Only the alternative fonts take effect at once, through
// AlternativeFontsChosen.
class IndexOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    IndexOptionsDialog(const IndexStyle &style, UserStyles &userStyles, Interaction &ui,
        QWidget *parent = nullptr);

    const IndexStyle &Edited() const { return m_style; }
    QTabWidget &Tabs() { return *m_tabs; }
    // The page of the tab with that caption; null when there is none.
    OptionsPage *Page(const QString &caption) const;

    void accept() override;

Q_SIGNALS:
    void AlternativeFontsChosen(const QString &first, const QString &second);

private:
    void AddPage(OptionsPage *page, const QString &caption);
    void ChooseAlternativeFonts();

    IndexStyle m_style;
    QTabWidget *m_tabs;
};

} // namespace tav
