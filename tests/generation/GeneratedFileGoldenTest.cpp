// The generated file of a fixed index must not change by a byte when generation is made
// faster. The recorded files are rewritten by running this test with TAV_UPDATE_GOLDEN=1 in
// the environment, only when a change of the output is meant.

#include "generation/GenerationTestIndex.h"
#include "generation/OutputPresets.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tav;
using namespace tav::test;

namespace {

// The two printed indexes of tests/data, "_x_" read as italics, and records that use what
// they lack: ranges, roman and bold locators, volumes, cross-references, deeper levels,
// characters outside ASCII and repeated pages.
void AddFixtureRecords(GenerationTestIndex &index)
{
    for (const char *name :
        { "wheatley-how-to-make-an-index-1902.tsv", "robert-rules-of-order-1876.tsv" }) {
        QFile file(QStringLiteral(TAV_TEST_DATA_DIR "/") + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QStringList fields = lines[i].split(u'\t');
            if (fields.size() < 5)
                continue;
            for (QString &field : fields) {
                for (bool open = true; field.contains(u'_'); open = !open)
                    field.replace(field.indexOf(u'_'), 1,
                        open ? QStringLiteral("/i1") : QStringLiteral("/i0"));
            }
            const QByteArray utf8[] = { fields[0].toUtf8(), fields[1].toUtf8(), fields[2].toUtf8(),
                fields[3].toUtf8(), fields[4].toUtf8() };
            index.Add({ { utf8[0].constData(), utf8[1].constData(), utf8[2].constData(),
                utf8[3].constData(), utf8[4].constData() } });
        }
    }
    index.Add({ { "Canals", "", "", "", "12-19" }, { "Canals", "", "", "", "13" },
        { "Canals", "", "", "", "14" }, { "Canals", "", "", "", "14" },
        { "Canals", "history of", "", "", "xiv" }, { "Canals", "history of", "", "", "xv" },
        { "Canals", "history of", "", "", "/b1201/b0" },
        { "Canals", "history of", "in Leeds", "", "2:45-47" },
        { "Canals", "history of", "in Leeds", "", "2:48" },
        { "Canals", "history of", "in Leeds", "costs", "3" },
        { "Canals", "", "", "", "see also Railways" }, { "Canals", "", "", "", "see Waterways" },
        { "Railways", "", "", "", "see also Canals; Roads" }, { "Waterways", "", "", "", "77" },
        { "Ørsted, Hans Christian", "", "", "", "310" },
        { "Brontë, Charlotte", "/i1Jane Eyre/i0", "", "", "88-90" },
        { "Brontë, Charlotte", "", "", "", "87" }, { "Zoë", "", "", "", "9" } });
}

// Compares the bytes of the file the last run wrote with the recorded file.
void ExpectGolden(const GenerationTestIndex &index, const QString &fileName)
{
    QFile output(index.OutputPath());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QByteArray bytes = output.readAll();
    QFile file(QStringLiteral(TAV_TEST_DATA_DIR "/") + fileName);
    if (qEnvironmentVariableIsSet("TAV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        GTEST_SKIP() << "recorded " << file.fileName().toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray recorded = file.readAll();
    if (bytes == recorded)
        return;
    qsizetype at = 0;
    while (at < bytes.size() && at < recorded.size() && bytes[at] == recorded[at])
        ++at;
    FAIL() << fileName.toStdString() << " differs from byte " << at
           << "\n  recorded: " << recorded.mid(qMax(0, at - 60), 160).toStdString()
           << "\n  generated: " << bytes.mid(qMax(0, at - 60), 160).toStdString();
}

TEST(GeneratedFileGolden, RtfWithCombinedLocatorsAndRuns)
{
    GenerationTestIndex index;
    OutputPresets::Apply(index.style.Codes, PresetRtf);
    index.style.SubheadingLevels = 3;
    index.style.CombineLocators = true;
    index.style.CombinePages = true;
    index.style.RunStyle = 3;
    AddFixtureRecords(index);
    index.Generate();
    ASSERT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
    ExpectGolden(index, QStringLiteral("generated.golden.rtf"));
}

TEST(GeneratedFileGolden, TextWithSeparatorsAndEveryRecord)
{
    GenerationTestIndex index;
    index.style.SubheadingLevels = 3;
    AddFixtureRecords(index);
    index.Generate();
    ASSERT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
    ExpectGolden(index, QStringLiteral("generated.golden.txt"));
}

} // namespace
