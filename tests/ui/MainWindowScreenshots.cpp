// Not a check: writes pictures of the main window, empty and with an index open, and of the
// user guide into the build folder, for a person to look at the layout.

#include "MainWindowFixture.h"

#include "shell/IndexFiles.h"
#include "ui/HelpWindow.h"
#include "ui/MainActions.h"

#include <QAction>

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

} // namespace

} // namespace tav::test
