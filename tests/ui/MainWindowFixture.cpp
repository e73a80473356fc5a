/*
 * Gives each test a main window that reads and writes only inside its own temporary directory: the
 * app-data and documents folders are subfolders of `dir`, and the settings file lives there too.
 * Settings are written to disk before `Start` builds the window, which reads them at construction,
 * so `ChangeSettings` must run before `Start` to take effect. Indexes are made on disk and closed
 * again by `MakeRecords` before a window opens them, and `StoredRecords` reads the open index
 * through a second `IndexData` on the same path. `Settle` is the pause between a user action and
 * its checks.
 */
#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "shell/ProgramSettingsFile.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace tav::test {

// `folders` is built from `dir`'s paths, which works because the header declares `dir` before
// `folders`, so it is constructed first.
MainWindowFixture::MainWindowFixture()
    : folders(dir.filePath(QStringLiteral("appdata")), dir.filePath(QStringLiteral("docs")))
{
    // A normal window of a known size, so the layout tests know what to expect.
    ChangeSettings([](ProgramSettings &settings) {
        settings.WindowState = 0;
        settings.WindowLeft = 0;
        settings.WindowTop = 0;
        settings.WindowWidth = 15000;
        settings.WindowHeight = 9000;
        // The tips beside the window would take the keyboard from what a test types.
        settings.ShowTips = false;
    });
}

// A window a test leaves open is closed here, while `dir` still exists, so its index closes and
// its settings are saved into the scratch folders.
MainWindowFixture::~MainWindowFixture()
{
    if (window)
        Close();
}

// The file is loaded over the defaults, changed and saved again, so changes add up: a test's call
// keeps the constructor's window size and tips setting.
void MainWindowFixture::ChangeSettings(const std::function<void(ProgramSettings &)> &change)
{
    folders.Prepare();
    RecordingInteraction ui;
    ProgramSettings settings = ProgramSettings::Defaults(folders.Environment(19200, 14400));
    ProgramSettingsFile file(folders.SettingsFilePath(), ui);
    file.LoadProgramSettings(settings, false);
    change(settings);
    file.SaveProgramSettings(settings);
}

MainWindow &MainWindowFixture::Start(const QStringList &arguments, bool otherCopyRunning)
{
    window = std::make_unique<MainWindow>(folders, arguments, otherCopyRunning);
    window->show();
    Settle();
    return *window;
}

void MainWindowFixture::Close()
{
    window->close();
    Settle();
    window.reset();
}

void MainWindowFixture::Settle()
{
    // Each `qWait` runs the event loop, so five short waits let events posted while handling other
    // events, and commands deferred by queued calls, have their turn.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(5);
}

QString MainWindowFixture::IndexesFolder() const
{
    return folders.DocumentsFolder() + QStringLiteral("TAV Index/");
}

QString MainWindowFixture::MakeIndex(const QString &name, const QStringList &mains)
{
    QList<IndexRecord> records;
    for (const QString &main : mains)
        records.append({ main });
    return MakeRecords(name, records);
}

QString MainWindowFixture::MakeRecords(const QString &name, const QList<IndexRecord> &records)
{
    const QString path = IndexesFolder() + name;
    int status = 0;
    EXPECT_TRUE(IndexData::CreateIndexDatabase(path, status));
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    // One transaction, so that an index of many records is made in moments.
    index.StartTransaction();
    for (const IndexRecord &record : records) {
        EXPECT_TRUE(index.AddEntry(record.main, record.sub1, {}, {}, record.page, status));
        index.SetMarked(record.marked);
    }
    index.EndTransaction();
    return path;
}

QStringList MainWindowFixture::StoredRecords(const std::function<QString(IndexData &)> &line) const
{
    Sorting sorting;
    IndexData reader(sorting);
    reader.SetDatabaseName(window->Session().Path());
    QStringList rows;
    for (reader.MoveFirst(); !reader.EndOfFile(); reader.MoveNext())
        rows.append(line(reader));
    return rows;
}

QAction *MainWindowFixture::Action(Command command) const
{
    return window->Actions().Action(command);
}

void MainWindowFixture::PressInGrid(int key, const QString &text)
{
    TAVGrid &grid = window->Grid()->Grid();
    QWidget *target
        = grid.Editing() ? static_cast<QWidget *>(grid.findChild<TAVTextBox *>()) : &grid;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
}

void MainWindowFixture::TypeInGrid(const QString &text)
{
    // The key code is the upper-case character and the text the character itself, so 'z' is sent
    // as key Z with text "z", as a keyboard would send it.
    for (const QChar c : text)
        PressInGrid(c.toUpper().unicode(), QString(c));
}

} // namespace tav::test
