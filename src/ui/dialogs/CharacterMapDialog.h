#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tav {

// "Character Map": the characters of one Unicode block, or those whose name holds the words
// searched for, in a grid of cells; the chosen one is inserted where the user types.
class CharacterMapDialog : public QDialog
{
public:
    // Found characters beyond this many are not listed; a narrower search finds them.
    static constexpr qsizetype SearchLimit = 2000;

    explicit CharacterMapDialog(QWidget *parent = nullptr);

    QComboBox *BlockBox() const { return m_blocks; }
    QLineEdit *SearchBox() const { return m_search; }
    QListWidget *Characters() const { return m_characters; }
    QLabel *Description() const { return m_description; }
    // The character chosen, empty while none is.
    QString Chosen() const;

    // The character chosen with Insert or a double click; nothing after Close or Esc.
    static std::optional<QString> Choose(QWidget *parent);

private:
    void ShowBlock(int index);
    void ShowFound(const QString &words);
    void Fill(const QList<char32_t> &characters);
    void Describe();

    QComboBox *m_blocks;
    QLineEdit *m_search;
    QListWidget *m_characters;
    QLabel *m_description;
    QPushButton *m_insert;
};

} // namespace tav
