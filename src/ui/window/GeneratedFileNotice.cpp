/*
 * Tells the user where a generated index was written and offers to open it. Show stores the path
 * and writes the label. It shows the Open button only when the settings hold a word processor
 * command. Both buttons then act on that stored path. The widget starts hidden, so nothing appears
 * before the first Show.
 */
#include "ui/window/GeneratedFileNotice.h"

#include "shell/ProgramSettings.h"
#include "shell/WordProcessorLaunch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace tav {

using namespace Qt::Literals::StringLiterals;

GeneratedFileNotice::GeneratedFileNotice(const ProgramSettings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_text(new QLabel(this))
    , m_open(new QPushButton(u"&Open"_s, this))
    , m_folder(new QPushButton(u"Open &Folder"_s, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    layout->addWidget(m_open);
    layout->addWidget(m_folder);
    // Clicking a button leaves the keyboard with the grid.
    m_open->setFocusPolicy(Qt::NoFocus);
    m_folder->setFocusPolicy(Qt::NoFocus);
    connect(m_open, &QPushButton::clicked, this, &GeneratedFileNotice::OpenFile);
    connect(m_folder, &QPushButton::clicked, this, &GeneratedFileNotice::OpenFolder);
    hide();
}

void GeneratedFileNotice::Show(const QString &path)
{
    m_path = path;
    m_text->setText(u"Index written to %1"_s.arg(QDir::toNativeSeparators(path)));
    // A command made only of spaces counts as none, so the Open button is hidden rather than left
    // to start an empty command.
    const bool wordProcessor = !m_settings.WordProcessorOpenString.trimmed().isEmpty();
    m_open->setVisible(wordProcessor);
    if (wordProcessor)
        m_open->setText(m_settings.WordProcessorName.isEmpty()
                ? u"&Open"_s
                : u"&Open in %1"_s.arg(m_settings.WordProcessorName));
    show();
}

void GeneratedFileNotice::OpenFile()
{
    // On failure the label's text is replaced with the error, while the notice stays shown and the
    // path is kept, so Open can be tried again.
    if (!WordProcessorLaunch::Start(m_settings.WordProcessorOpenString, m_path))
        m_text->setText(u"The word processor could not be started for %1"_s.arg(
            QDir::toNativeSeparators(m_path)));
}

void GeneratedFileNotice::OpenFolder()
{
    // Opens the folder that holds the file, not the file itself, through the desktop's handler for
    // local folders.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_path).absolutePath()));
}

} // namespace tav
