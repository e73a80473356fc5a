/*
 * Runs every importer on bytes that do not hold what the file's extension promises. Each case
 * writes its bytes under the test parameter's extension into a fresh scratch index holding one
 * record, then checks that the record is still first, that the outcome's count matches the records
 * added, and that a message was shown. A second test builds a one-row dBase III table by hand and
 * changes single header bytes so its sizes contradict the file.
 */
#include "exchange/Importer.h"

#include "exchange/ScratchIndex.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::ScratchIndex;

namespace {

QByteArray Junk(int size, quint32 seed)
{
    // Seeded, so every run gets the same junk.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(TAV_TEST_DATA_DIR "/") + name);
    // A missing fixture yields an empty array rather than failing here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct HostileCase
{
    const char *name;
    QByteArray bytes;
};

// Every reader, given bytes that are not what its extension promises: it adds what its
// fields give or refuses with a message, never crashes, and the records already in the
// index stay as they were.
class HostileInputTest : public ::testing::TestWithParam<const char *>
{
protected:
    void ImportEach(const QList<HostileCase> &cases)
    {
        for (const HostileCase &c : cases) {
            // A fresh index per case, so one case's records cannot affect the next.
            ScratchIndex scratch;
            scratch.Add(QStringLiteral("kept"), QStringLiteral("sub"), QStringLiteral("1"));
            Importer importer(scratch.Ui());
            ImportRequest request;
            request.path = scratch.WriteFile(
                QStringLiteral("source.") + QString::fromLatin1(GetParam()), c.bytes);
            // Naming a table lets a .mdb file be read without asking which table to take.
            request.table = QStringLiteral("Shippers");
            const ImportOutcome outcome = importer.Run(scratch.Index(), scratch.Style(), request);
            const QStringList records = scratch.Records();
            ASSERT_FALSE(records.isEmpty()) << c.name;
            EXPECT_EQ(records.first(), QStringLiteral("kept / sub : 1")) << c.name;
            // The count of new records, all but the kept one, must equal what the outcome reports.
            EXPECT_EQ(records.size() - 1, outcome.added) << c.name;
            EXPECT_FALSE(scratch.Ui().messages.isEmpty()) << c.name;
        }
    }
};

} // namespace

TEST_P(HostileInputTest, AddsWhatItCanOrRefusesWithAMessage)
{
    QByteArray longLine = QByteArray(1024 * 1024, 'x');
    longLine += "\t,12\r\n";
    QByteArray mixed = "caf\xe9\t\xff\xfe\xc3\x28 \x80\x81\t12\r\n\xed\xa0\x80\t3\r\n";
    QByteArray truncated = "cats\tdiet\t12\r\ndogs\tfo";
    QByteArray marks = "^\\{~}<{\t\\\\b\\B\\I{{{\t}}}\r\n, , ,;;\r\n.^see^ ^see also^\r\n";
    const QByteArray database = Fixture(QStringLiteral("nwind.mdb"));
    QByteArray damaged = database;
    // 400 bytes are overwritten at positions from generators seeded 0 to 399, so the damage is the
    // same each run.
    for (int i = 0; i < 400; ++i)
        damaged[int(QRandomGenerator(i).bounded(damaged.size()))] = char(i);
    QByteArray damagedStart = database;
    // 60 bytes are changed within the first 8192 bytes of the file.
    for (int i = 0; i < 60; ++i)
        damagedStart[int(QRandomGenerator(i + 1000).bounded(8192))] = char(i * 7);
    ImportEach({
        { "binary junk", Junk(200000, 1) },
        { "junk with line ends", Junk(5000, 2).replace('\0', '\n') },
        { "a megabyte line", longLine },
        { "invalid UTF-8 and code page bytes", mixed },
        { "a truncated last line", truncated },
        { "stray format marks", marks },
        { "an Access database cut short", database.left(100000) },
        { "an Access database with damaged pages", damaged },
        { "an Access database with a damaged catalog", damagedStart },
        { "a few bytes", "x" },
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, HostileInputTest, ::testing::Values("txt", "dat", "mbk", "dbf", "idx", "mdb"));

TEST(HostileDbase, HeadersThatLieAboutTheirSizesAreRefusedOrReadAsFarAsTheFileGoes)
{
    // Two fields of 10 and 5 characters, one row.
    QByteArray table(32, '\0');
    // Version byte, row count 1, header length 97 (32 bytes of header, 64 for two field
    // descriptors, 1 terminator) and record length 16 (a deletion flag byte plus 10 and 5).
    table[0] = 0x03;
    table[4] = 1;
    table[8] = char(32 + 64 + 1);
    table[10] = 16;
    for (const auto &[name, width] : { std::pair { "MAIN", 10 }, std::pair { "PAGE", 5 } }) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, int(qstrlen(name)), name);
        // Type C at offset 11 and the width at offset 16 of each descriptor.
        descriptor[11] = 'C';
        descriptor[16] = char(width);
        table += descriptor;
    }
    // The header terminator, one row of a blank deletion flag, "cats" padded to 10 and "12" padded
    // to 5, then the end-of-file byte.
    table += "\r cats      12   \x1A";
    const auto withByte = [&table](int offset, char value) {
        QByteArray changed = table;
        changed[offset] = value;
        return changed;
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int records;
    };
    // Byte 7 is the high byte of the row count, 9 of the header length and 11 of the record
    // length; offset 32 + 16 is the first field's width. A row count that lies is read only as far
    // as the file goes, so it still gives the one row.
    const Case cases[] = {
        { "an honest header", table, 1 },
        { "billions of rows", withByte(7, '\x7F'), 1 },
        { "a header longer than the file", withByte(9, '\x7F'), 0 },
        { "a header shorter than its fields", withByte(8, '\x10'), 0 },
        { "a record length of one", withByte(10, '\x01'), 0 },
        { "a huge record length", withByte(11, '\x7F'), 0 },
        { "a field wider than the record", withByte(32 + 16, '\xFF'), 0 },
        { "a field of no width", withByte(32 + 16, '\0'), 1 },
    };
    for (const Case &c : cases) {
        ScratchIndex scratch;
        Importer importer(scratch.Ui());
        ImportRequest request;
        request.path = scratch.WriteFile(QStringLiteral("table.dbf"), c.bytes);
        const ImportOutcome outcome = importer.Run(scratch.Index(), scratch.Style(), request);
        EXPECT_EQ(outcome.added, c.records) << c.name;
        EXPECT_EQ(scratch.Records().size(), c.records) << c.name;
    }
}
