#pragma once

#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tav::test {

// An empty index in a scratch folder, with the default style and a recording user, for the
// import, export and template tests.
class ScratchIndex
{
public:
    ScratchIndex();

    QString FilePath(const QString &name) const { return m_dir.filePath(name); }
    // Writes bytes to a file of the scratch folder and returns its path.
    QString WriteFile(const QString &name, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &name) const;

    // Every record as entered: "Main / Sub1 / Sub2 / Sub3 : Page" with empty trailing
    // subheadings left out.
    QStringList Records();
    void Add(const QString &main, const QString &sub1, const QString &page);

    const QString &Path() const { return m_path; }
    IndexData &Index() { return m_index; }
    IndexStyle &Style() { return m_style; }
    Sorting &SortingRules() { return m_sorting; }
    RecordingInteraction &Ui() { return m_ui; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    Sorting m_sorting;
    IndexData m_index;
    IndexStyle m_style;
    RecordingInteraction m_ui;
};

} // namespace tav::test
