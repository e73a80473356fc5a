#pragma once

#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace tav::test {

// One record as a test writes it: up to four headings and the page field.
struct TestRecord
{
    const char *main;
    const char *sub1 = "";
    const char *sub2 = "";
    const char *sub3 = "";
    const char *page = "";
};

// A scratch index with records and a style, and the two generators over it. Tests change
// the style first (it decides the sort keys), add records, then generate.
class GenerationTestIndex
{
public:
    GenerationTestIndex();

    // The text preset "Text (ASCII)" with line feeds, which keeps expected outputs readable.
    static void UseTextPreset(IndexStyle &style);
    static void UseHtmlPreset(IndexStyle &style);
    // No alphabet separators and no space between letter groups: the lines alone.
    static void WithoutSeparators(IndexStyle &style);

    // Whether every group of RTF text is closed, escaped braces aside.
    static bool GroupsBalance(const QString &rtf);

    void Add(std::initializer_list<TestRecord> records);
    void SetTranslations(const QList<Translation> &translations);

    // Runs the file generator set up from the style; returns what it wrote (UTF-8 for the
    // text presets, code page 1252 read as Latin-1 for RTF).
    QString Generate();
    // Runs the preview generator from the first record of the sorted records.
    void GeneratePreview(int maxRows = 100);

    QString OutputPath() const { return dir.filePath(QStringLiteral("out.txt")); }

    QTemporaryDir dir;
    IndexStyle style;
    Sorting sorting;
    RecordingInteraction ui;
    IndexData records { sorting };
    IndexGeneration generator { style, sorting, ui };
    IndexGeneration preview { style, sorting, ui };
};

} // namespace tav::test
