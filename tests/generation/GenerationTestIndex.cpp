/*
 * Builds the scratch index behind the generation tests: a database file in a temporary directory,
 * a style on a readable text preset, and one sorting and recording interaction shared by a file
 * generator and a preview generator. Add applies the current style to the sorting before storing
 * records, so style changes made before Add decide the sort keys. Generate runs the file generator
 * into OutputPath and reads back what it wrote. GeneratePreview sorts the records and previews
 * from the first one.
 */
#include "generation/GenerationTestIndex.h"

#include "generation/StyleApplier.h"

#include <QFile>

namespace tav::test {

// The database lives inside dir, which the QTemporaryDir member removes when the index is
// destroyed. The text preset is the default, so expected outputs stay readable.
GenerationTestIndex::GenerationTestIndex()
{
    const QString path = dir.filePath(QStringLiteral("test.tvx"));
    int status = 0;
    IndexData::CreateIndexDatabase(path, status);
    records.SetDatabaseName(path);
    UseTextPreset(style);
}

// Codes are reset to the defaults first, so nothing from an earlier preset survives. Slash markers
// such as "/b1" and "/b0" make formatting visible in expected strings without real markup.
void GenerationTestIndex::UseTextPreset(IndexStyle &style)
{
    OutputCodes &codes = style.Codes;
    codes = OutputCodes();
    codes.PresetCode = PresetText;
    codes.UserFileName = QStringLiteral("TXT");
    codes.NewLine = NewLineLf;
    codes.Sub1On = QStringLiteral("  ");
    codes.Sub2On = QStringLiteral("    ");
    codes.Sub3On = QStringLiteral("      ");
    codes.BoldOn = QStringLiteral("/b1");
    codes.BoldOff = QStringLiteral("/b0");
    codes.ItalicOn = QStringLiteral("/i1");
    codes.ItalicOff = QStringLiteral("/i0");
    codes.UnderOn = QStringLiteral("/u1");
    codes.UnderOff = QStringLiteral("/u0");
    codes.Endash = QStringLiteral("-");
    codes.SuperOn = QStringLiteral("/p1");
    codes.SuperOff = QStringLiteral("/p0");
    codes.SubOn = QStringLiteral("/s1");
    codes.SubOff = QStringLiteral("/s0");
}

// Each subheading level indents by three more non-breaking spaces: three for sub1, six for sub2,
// nine for sub3. Every main and sub line ends in "<br>".
void GenerationTestIndex::UseHtmlPreset(IndexStyle &style)
{
    OutputCodes &codes = style.Codes;
    codes = OutputCodes();
    codes.PresetCode = PresetHtml;
    codes.UserFileName = QStringLiteral("HTM");
    codes.NewLine = NewLineLf;
    codes.DocStart = QStringLiteral("<html><body bgcolor=\"#FFFFFF\"><p>");
    codes.DocStop = QStringLiteral("</p></body></html>");
    codes.MainOff = QStringLiteral("<br>");
    codes.Sub1On = QStringLiteral("&nbsp;&nbsp;&nbsp;");
    codes.Sub2On = codes.Sub1On.repeated(2);
    codes.Sub3On = codes.Sub1On.repeated(3);
    codes.Sub1Off = codes.Sub2Off = codes.Sub3Off = QStringLiteral("<br>");
    codes.BoldOn = QStringLiteral("<strong>");
    codes.BoldOff = QStringLiteral("</strong>");
    codes.ItalicOn = QStringLiteral("<em>");
    codes.ItalicOff = QStringLiteral("</em>");
    codes.UnderOn = QStringLiteral("<u>");
    codes.UnderOff = QStringLiteral("</u>");
    codes.Endash = QStringLiteral("-");
    codes.SepStart = QStringLiteral("<br>");
    codes.SepStop = QStringLiteral("<br><br>");
}

void GenerationTestIndex::WithoutSeparators(IndexStyle &style)
{
    style.IncludeSeparators = false;
    style.SpaceBeforeSeparator = false;
}

// A backslash skips the character after it, so "\{" and "\}" are never counted. A close brace that
// takes the depth below zero fails at once, and the text balances only if the depth ends at zero.
// For example, "{\{a}" goes 1, skip, 0 and gives true. An empty string also gives true.
bool GenerationTestIndex::GroupsBalance(const QString &rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == u'\\')
            ++i;
        else if (rtf[i] == u'{')
            ++depth;
        else if (rtf[i] == u'}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The style is applied to the sorting on every call, so a style change between two Add calls
// affects only the later records. Each record's status is discarded.
void GenerationTestIndex::Add(std::initializer_list<TestRecord> added)
{
    StyleApplier::ApplyToSorting(style, sorting);
    for (const TestRecord &record : added) {
        int status = 0;
        records.AddEntry(QString::fromUtf8(record.main), QString::fromUtf8(record.sub1),
            QString::fromUtf8(record.sub2), QString::fromUtf8(record.sub3),
            QString::fromUtf8(record.page), status);
    }
}

// Only the translation list changes; every other sort setting is written back as it was read.
void GenerationTestIndex::SetTranslations(const QList<Translation> &translations)
{
    SortSettings settings = sorting.Settings();
    settings.translations = translations;
    sorting.SetSettings(settings);
}

// The generator is set up afresh for every call, so repeated calls on one index reflect the
// current style. An output file that cannot be opened gives an empty string.
QString GenerationTestIndex::Generate()
{
    generator.SetUp(IndexGeneration::OpMode::File);
    generator.SetRecords(&records);
    generator.SetFilename(OutputPath());
    generator.Generate();
    QFile file(OutputPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The choice of decoding rests on the presets up to PresetRtfTabs being the RTF ones. Those
    // are read as Latin-1 and all others as UTF-8.
    return style.Codes.PresetCode <= PresetRtfTabs ? QString::fromLatin1(bytes)
                                                   : QString::fromUtf8(bytes);
}

// Records are switched to sorted mode and moved to the first one, so the preview starts at the top
// of the sorted index. The second argument passed is 0, and maxRows limits the number of lines.
void GenerationTestIndex::GeneratePreview(int maxRows)
{
    preview.SetUp(IndexGeneration::OpMode::Preview);
    preview.SetRecords(&records);
    records.SetSortMode(IndexData::Sorted);
    records.OpenDynaset();
    records.MoveFirst();
    preview.GenerateForPreview(records.Record(), 0, maxRows);
}

} // namespace tav::test
