#pragma once

#include <QObject>

#include <memory>

namespace tav {

class Interaction;
class SpellChecker;
class TAVTextBox;
class ViewCommandWindow;
class ViewWindow;

// Tools > Spell Check: the index in As Entered order, the "Spell Check" window over its
// records, and the corrections of the run stored as one undo step.
class SpellingCommands : public QObject
{
public:
    SpellingCommands(ViewCommandWindow &window, ViewWindow &view);
    ~SpellingCommands() override;

    void RunSpellCheck();
    // With the program setting on, the words of the open cell that the dictionary does not
    // know are underlined in box while they are typed.
    void IndexOpened(TAVTextBox &box);

private:
    // Switches to As Entered when the user agrees; false when the check should not run.
    bool AsEnteredView();
    Interaction &Ui();

    ViewCommandWindow &m_window;
    ViewWindow &m_view;
    // The checker behind the underlining, for the open index.
    std::unique_ptr<SpellChecker> m_typingChecker;
};

} // namespace tav
