/*
 * Tests the modal text editor dialog by building it directly and driving its text box and menu
 * commands without running an event loop. Two helpers reach into the dialog's widget tree: one
 * finds the edit box, the other finds a menu command by its caption. The commands are then
 * triggered or keys are typed, and the test reads back the box's coded text or the dialog's
 * Result(). The third constructor argument selects the view where codes are shown as plain text,
 * which the last test covers.
 */
#include "ui/textbox/TextEditorDialog.h"

#include "ui/KeyInput.h"
#include "ui/textbox/TAVTextBox.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace tav;

namespace {

// Finds the first QTextEdit child and requires it to be a TAVTextBox. It throws rather than
// returning null, so googletest reports a missing box as a failed test instead of crashing on a
// null dereference.
TAVTextBox &BoxOf(TextEditorDialog &dialog)
{
    auto *box = dynamic_cast<TAVTextBox *>(dialog.findChild<QTextEdit *>());
    if (!box)
        throw std::logic_error("the dialog has no edit box");
    return *box;
}

QAction &Command(TextEditorDialog &dialog, const char *caption)
{
    // Captions are compared in full, including the '&' mnemonic marker, so callers must spell a
    // caption exactly as the menu does. The first match wins, and no match throws.
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == QString::fromUtf8(caption))
            return *action;
    }
    throw std::logic_error(std::string("no command ") + caption);
}

} // namespace

TEST(TextEditorDialog, OpensWithTheTextAllSelectedInTheCallersFonts)
{
    RichTextSettings settings;
    settings.FontName = QStringLiteral("Liberation Serif");
    settings.FontSize = 11;
    TextEditorDialog dialog(QStringLiteral("/b1Smith/b0, J."), settings, false);
    TAVTextBox &box = BoxOf(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Text Editor"));
    EXPECT_TRUE(box.Multiline());
    EXPECT_EQ(box.Settings().FontName, settings.FontName);
    EXPECT_EQ(box.Settings().FontSize, 11);
    // The dialog opens with everything selected; the visible text "Smith, J." is 9 characters once
    // the bold codes are left out.
    EXPECT_EQ(box.SelLength(), 9);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1Smith/b0, J."));

    // Undoing straight after opening must not empty the box, so loading the initial text is not an
    // undoable step.
    Command(dialog, "&Undo").trigger();
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1Smith/b0, J.")) << "the text handed over stays";
}

TEST(TextEditorDialog, OkOrEnterReturnsTheEditedText)
{
    for (const bool byEnter : { false, true }) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK");
        TextEditorDialog dialog(QStringLiteral("/b1old/b0"), {}, false);
        TAVTextBox &box = BoxOf(dialog);
        // Setting the start collapses the opening all-text selection, so typing inserts instead of
        // replacing. Position 3 is the end of the bold "old", and the typed text joins that bold
        // run.
        box.SetSelStart(3);
        TypeText(box, QStringLiteral(" one"));
        // Return accepts the dialog even though the box is multiline, so Enter never inserts a
        // line break here.
        if (byEnter)
            PressKey(box, Qt::Key_Return);
        else
            dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Result(), QStringLiteral("/b1old one/b0"));
    }
}

TEST(TextEditorDialog, CancelEscOrClosingReturnsTheCancelMarker)
{
    // The three cancel paths are: reject directly, Escape in the box, and closing the window after
    // showing it.
    const std::function<void(TextEditorDialog &)> ways[] = {
        [](TextEditorDialog &d) { d.reject(); },
        [](TextEditorDialog &d) { PressKey(BoxOf(d), Qt::Key_Escape); },
        [](TextEditorDialog &d) {
            d.show();
            d.close();
        },
    };
    for (const auto &cancel : ways) {
        TextEditorDialog dialog(QStringLiteral("text"), {}, false);
        // The typed edit must not leak out: a cancelled dialog yields the marker, not the edited
        // or the original text.
        TypeText(BoxOf(dialog), QStringLiteral("edited"));
        cancel(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.Result(), QStringLiteral("_x"));
    }
}

TEST(TextEditorDialog, FormatCommandsActOnTheSelection)
{
    struct Case
    {
        const char *caption;
        QKeySequence keys;
        const char *text;
        const char *expected;
    };
    // Each case opens a fresh dialog, whose opening selection covers all the text, so a command
    // applies to the whole string. An empty QKeySequence asserts that the command has no shortcut.
    // Bold on already-bold text removes it, Plain strips nested codes, and the case commands keep
    // the codes around the letters they change.
    const Case cases[] = {
        { "&Bold", QKeySequence(Qt::CTRL | Qt::Key_B), "abc", "/b1abc/b0" },
        { "&Bold", QKeySequence(Qt::CTRL | Qt::Key_B), "/b1abc/b0", "abc" },
        { "&Italic", QKeySequence(Qt::CTRL | Qt::Key_I), "abc", "/i1abc/i0" },
        { "&Underline", QKeySequence(Qt::CTRL | Qt::Key_U), "abc", "/u1abc/u0" },
        { "Alternative Font &1", QKeySequence(Qt::ALT | Qt::Key_F1), "abc", "/f1abc/f0" },
        { "Alternative Font &2", QKeySequence(Qt::ALT | Qt::Key_F2), "abc", "/f2abc/f0" },
        { "&Plain", QKeySequence(Qt::ALT | Qt::Key_F10), "/b1/i1abc/i0/b0", "abc" },
        { "Small Caps", QKeySequence(), "abc", "/c1abc/c0" },
        { "Superscript", QKeySequence(), "abc", "/p1abc/p0" },
        { "Subscript", QKeySequence(), "abc", "/s1abc/s0" },
        { "I&gnore Text", QKeySequence(Qt::CTRL | Qt::Key_K), "abc", "/y1abc/y0" },
        { "&Hide Text", QKeySequence(Qt::CTRL | Qt::Key_T), "abc", "/z1abc/z0" },
        { "&Lowercase", QKeySequence(Qt::CTRL | Qt::Key_L), "A/b1BC/b0", "a/b1bc/b0" },
        { "&Uppercase", QKeySequence(Qt::CTRL | Qt::Key_E), "abc", "ABC" },
        { "Cha&nge Case", QKeySequence(), "aBc", "AbC" },
        { "&First Letter To Lower", QKeySequence(Qt::CTRL | Qt::Key_W), "Abc", "abc" },
        { "Fi&rst Letter to Upper", QKeySequence(Qt::CTRL | Qt::Key_R), "abc", "Abc" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " on " << c.text);
        TextEditorDialog dialog(QString::fromUtf8(c.text), {}, false);
        QAction &command = Command(dialog, c.caption);
        EXPECT_EQ(command.shortcut(), c.keys);
        command.trigger();
        EXPECT_EQ(BoxOf(dialog).TextTAV(), QString::fromUtf8(c.expected));
    }
}

TEST(TextEditorDialog, EditCommands)
{
    struct Case
    {
        const char *name;
        std::function<void(TextEditorDialog &, TAVTextBox &)> steps;
        const char *expected;
    };
    // Every case starts from "ab/b1c/b0": plain "ab" followed by a bold "c".
    const Case cases[] = {
        { "delete the selection",
            [](TextEditorDialog &d, TAVTextBox &box) {
                // The start is set first and the length counts from it, so this selects just the
                // "b".
                box.SetSelStart(1);
                box.SetSelLength(1);
                Command(d, "&Delete").trigger();
            },
            "a/b1c/b0" },
        { "delete the character after the caret",
            [](TextEditorDialog &d, TAVTextBox &box) {
                // With no selection, Delete removes the character after the caret, here the "a".
                box.SetSelStart(0);
                Command(d, "&Delete").trigger();
            },
            "b/b1c/b0" },
        { "undo typing",
            [](TextEditorDialog &d, TAVTextBox &box) {
                box.SetSelStart(3);
                TypeText(box, QStringLiteral("x"));
                // Undo takes back only the typed "x" at the end, leaving the original text.
                Command(d, "&Undo").trigger();
            },
            "ab/b1c/b0" },
        { "cut and paste keep the attributes",
            [](TextEditorDialog &d, TAVTextBox &box) {
                // This selects the bold "c"; pasting it at position 0 must bring its bold codes
                // along.
                box.SetSelStart(2);
                box.SetSelLength(1);
                Command(d, "Cu&t").trigger();
                box.SetSelStart(0);
                Command(d, "&Paste").trigger();
            },
            "/b1c/b0ab" },
        { "copy and paste",
            [](TextEditorDialog &d, TAVTextBox &box) {
                box.SetSelStart(2);
                box.SetSelLength(1);
                Command(d, "&Copy").trigger();
                box.SetSelStart(0);
                Command(d, "&Paste").trigger();
            },
            "/b1c/b0ab/b1c/b0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextEditorDialog dialog(QStringLiteral("ab/b1c/b0"), {}, false);
        TAVTextBox &box = BoxOf(dialog);
        c.steps(dialog, box);
        EXPECT_EQ(box.TextTAV(), QString::fromUtf8(c.expected));
    }
}

TEST(TextEditorDialog, CurlyQuoteKeysAndNoTab)
{
    TextEditorDialog dialog(QString(), {}, false);
    TAVTextBox &box = BoxOf(dialog);
    // Ctrl+` and Ctrl+' give opening and closing curly quotes, and the Tab in between adds nothing
    // to the text.
    PressKey(box, Qt::Key_QuoteLeft, Qt::ControlModifier);
    TypeText(box, QStringLiteral("x"));
    PressKey(box, Qt::Key_Tab);
    PressKey(box, Qt::Key_Apostrophe, Qt::ControlModifier);
    EXPECT_EQ(box.TextTAV(), QString::fromUtf8("“x”"));
}

TEST(TextEditorDialog, RevealedCodesTurnTheFormatMenuOff)
{
    // With codes revealed, the box holds the codes as ordinary characters, so Text() equals the
    // raw coded string.
    TextEditorDialog dialog(QStringLiteral("/b1x/b0"), {}, true);
    TAVTextBox &box = BoxOf(dialog);
    EXPECT_EQ(box.Text(), QStringLiteral("/b1x/b0"));
    // Only the Format menu and every action in it are disabled; all other menus and their actions
    // stay enabled.
    for (QMenu *menu : dialog.findChildren<QMenu *>()) {
        const bool format = menu->title() == QStringLiteral("&Format");
        EXPECT_EQ(menu->isEnabled(), !format) << menu->title().toStdString();
        for (QAction *action : menu->actions())
            EXPECT_EQ(action->isEnabled(), !format) << action->text().toStdString();
    }
    PressKey(box, Qt::Key_Return);
    // Accepting returns the revealed text as the coded string, unchanged.
    EXPECT_EQ(dialog.Result(), QStringLiteral("/b1x/b0"));
}
