#pragma once

#include "DialogResponder.h"
#include "shell/ProgramSettings.h"
#include "shell/UserFolders.h"
#include "ui/window/Command.h"
#include "ui/window/MainWindow.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QAction;

namespace tav {
class IndexData;
}

namespace tav::test {

// One record of a test index: headings, locator and the Marked flag.
struct IndexRecord
{
    QString main;
    QString page = QStringLiteral("1");
    QString sub1 = {};
    bool marked = false;
};

// A main window on scratch folders: its own settings file, documents and indexes folders,
// so no test touches the user's files. Dialogs are answered by a responder.
class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Changes the settings file the next window reads.
    void ChangeSettings(const std::function<void(ProgramSettings &)> &change);
    // Makes the window (reading the settings), shows it and lets its first layout run.
    MainWindow &Start(const QStringList &arguments = {}, bool otherCopyRunning = false);
    // Closes the window as the user would (the index closes, the settings are saved).
    void Close();
    // Lets pending events and deferred commands run.
    static void Settle();

    QString IndexesFolder() const;
    // An index with one record per main heading, closed again.
    QString MakeIndex(const QString &name, const QStringList &mains);
    // An index of these records, numbered from 1 in this order, closed again.
    QString MakeRecords(const QString &name, const QList<IndexRecord> &records);
    QAction *Action(Command command) const;
    // One line per record of the open index as stored, made by line, in record order; read
    // beside the window's own cursors.
    QStringList StoredRecords(const std::function<QString(IndexData &)> &line) const;
    // A key pressed in the open index's grid, the way keys reach it: to its edit box while
    // one is open, else to the grid.
    void PressInGrid(int key, const QString &text = QString());
    // Types text into the grid, character by character.
    void TypeInGrid(const QString &text);

    QTemporaryDir dir;
    UserFolders folders;
    DialogResponder responder;
    std::unique_ptr<MainWindow> window;
};

} // namespace tav::test
