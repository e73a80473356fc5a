#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tav {

struct ProgramSettings;

// The status bar's word after a generation: the file written, with buttons that open it in
// the word processor of the program settings or open its folder. Hidden until a file was
// written, and again when the index closes.
class GeneratedFileNotice : public QWidget
{
    Q_OBJECT

public:
    GeneratedFileNotice(const ProgramSettings &settings, QWidget *parent = nullptr);

    void Show(const QString &path);
    const QString &Path() const { return m_path; }
    QPushButton &OpenButton() const { return *m_open; }
    QPushButton &FolderButton() const { return *m_folder; }

private:
    void OpenFile();
    void OpenFolder();

    const ProgramSettings &m_settings;
    QString m_path;
    QLabel *m_text;
    QPushButton *m_open;
    QPushButton *m_folder;
};

} // namespace tav
