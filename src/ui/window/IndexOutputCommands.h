#pragma once

#include <QObject>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace tav {

class IndexDraft;
class IndexSession;
class MainActions;

// The commands that shape and hand out the finished index: Options > Index Options and
// File > Page Setup (the style edited and put into effect), Index > Edit/Print (the
// generated file opened in the word processor) and File > Print draft (the index as the
// preview lays it out, printed or saved as PDF from a print preview).
class IndexOutputCommands : public QObject
{
    Q_OBJECT

public:
    // settingsPath: the program settings file, which keeps the saved user styles.
    IndexOutputCommands(
        MainActions &actions, IndexSession &session, QString settingsPath, QWidget *window);

    void EditIndexOptions();
    void EditPageSetup();
    void EditOrPrint();
    void PrintDraft();
    // Prints the draft on device; false when no index is open or generation failed.
    bool PrintDraftOn(QPagedPaintDevice &device);

private:
    bool IsOpen();
    void Print(QPagedPaintDevice &device, const IndexDraft &draft);
    void ShowBottomNotice();
    void SetAlternativeFonts(const QString &first, const QString &second);

    IndexSession &m_session;
    QString m_settingsPath;
    QWidget *m_window;
};

} // namespace tav
