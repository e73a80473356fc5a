// Not a check: writes pictures of the main window, empty and with an index open, of the
// user guide and of the view dialogs into the build folder, for a person to look at the
// layout.

#include "MainWindowFixture.h"

#include "shell/IndexFiles.h"
#include "ui/window/HelpWindow.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QDialog>
#include <QDir>

namespace tav::test {

namespace {

class MainWindowScreenshots : public MainWindowFixture
{
protected:
    void Save(const QString &name)
    {
        Settle();
        QDir().mkpath(QStringLiteral(TAV_SCREENSHOT_DIR));
        const QString path = QStringLiteral(TAV_SCREENSHOT_DIR "/") + name;
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
};

TEST_F(MainWindowScreenshots, EmptyAndWithAnIndex)
{
    const QString path = MakeIndex(QStringLiteral("sample.tvx"),
        { QStringLiteral("apple"), QStringLiteral("pear"), QStringLiteral("quince") });
    Start();
    window->resize(1100, 700);
    Save(QStringLiteral("main-window-empty.png"));
    window->Files().OpenIndex(path, false);
    Save(QStringLiteral("main-window-open.png"));
    window->Actions().Action(Command::ContextHelp)->trigger();
    Settle();
    EXPECT_TRUE(window->Help().grab().save(QStringLiteral(TAV_SCREENSHOT_DIR "/help-window.png")));
}

TEST_F(MainWindowScreenshots, ViewDialogs)
{
    Start({ MakeIndex(QStringLiteral("sample.tvx"), { QStringLiteral("apple") }) });
    const std::pair<Command, const char *> dialogs[] = {
        { Command::Filtered, "filter-dialog.png" },
        { Command::Resort, "resort-dialog.png" },
        { Command::GroupByLocator, "group-by-locator-dialog.png" },
    };
    QDir().mkpath(QStringLiteral(TAV_SCREENSHOT_DIR));
    for (const auto &[command, name] : dialogs) {
        const QString path = QStringLiteral(TAV_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
        responder.steps.push_back([path](QDialog &dialog) {
            EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
            dialog.reject();
        });
        window->Actions().Action(command)->trigger();
    }
}

} // namespace

} // namespace tav::test
