/*
 * Reads a dBase table through shapelib after checking its header independently. ReadHeader reads
 * the first 32 bytes and bounds the row count by the file size. Open then copies the file if
 * needed, opens it with silenced error hooks and records the field count, row count and character
 * set. FieldNames and NextRow read through the open handle. NextRow advances m_nextRow past
 * deleted rows as well, so RowsRead counts them too. Both counts stay zero until Open succeeds, so
 * before that FieldNames returns nothing and NextRow returns false.
 */
#include "exchange/DbaseTable.h"

#include "exchange/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <shapefil.h>

#include <optional>

namespace tav {

namespace {

constexpr int FileHeaderLength = 32;
constexpr int FieldDescriptorLength = 32;

struct TableHeader
{
    qint64 rows = 0;
    int headerLength = 0;
    int recordLength = 0;
};

// Assembles from the highest byte down: bytes 0x41 0x01 give 0x0141, or 321.
quint32 LittleEndian(const QByteArray &bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[offset + i]);
    return value;
}

// The sizes the file header states, checked against the file: nullopt when they cannot
// describe a table; the row count is cut to the rows the file holds.
std::optional<TableHeader> ReadHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(FileHeaderLength);
    if (bytes.size() < FileHeaderLength)
        return std::nullopt;
    TableHeader header;
    // The header length and record length come from offsets 8 and 10, and the row count from
    // offset 4.
    header.headerLength = int(LittleEndian(bytes, 8, 2));
    header.recordLength = int(LittleEndian(bytes, 10, 2));
    // The header must hold at least one field descriptor and fit inside the file. A record length
    // of at least 2 also keeps the division below from dividing by zero.
    if (header.headerLength < FileHeaderLength + FieldDescriptorLength || header.recordLength < 2
        || file.size() < header.headerLength)
        return std::nullopt;
    // With a 1000-byte file, a 200-byte header and 100-byte records, at most 8 rows fit, so a
    // header that claims 50 is cut to 8.
    const qint64 rowsInFile = (file.size() - header.headerLength) / header.recordLength;
    header.rows = std::min<qint64>(LittleEndian(bytes, 4, 4), rowsInFile);
    return header;
}

// The library reports read failures on standard error by default; here a failed read
// shows as a missing value instead.
void IgnoreMessage(const char *)
{
}

} // namespace

struct DbaseTable::OpenFile
{
    explicit OpenFile(DBFHandle opened)
        : handle(opened)
    {
    }
    ~OpenFile() { DBFClose(handle); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    DBFHandle handle;
};

DbaseTable::DbaseTable() = default;

DbaseTable::~DbaseTable() = default;

bool DbaseTable::Open(const QString &path)
{
    const std::optional<TableHeader> header = ReadHeader(path);
    if (!header)
        return false;
    QString readPath = path;
    if (QFileInfo(path).suffix().toLower() != u"dbf") {
        // Kept as a member so the copy stays on disk while the handle reads it. QTemporaryDir
        // deletes the folder when it is destroyed.
        m_copyFolder = std::make_unique<QTemporaryDir>();
        readPath = m_copyFolder->filePath(QStringLiteral("table.dbf"));
        if (!m_copyFolder->isValid() || !QFile::copy(path, readPath))
            return false;
    }
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = &IgnoreMessage;
    const DBFHandle handle = DBFOpenLL(QFile::encodeName(readPath).constData(), "rb", &hooks);
    if (!handle)
        return false;
    // From here on the handle is closed by OpenFile's destructor.
    m_file = std::make_unique<OpenFile>(handle);
    m_fieldCount = DBFGetFieldCount(handle);
    // Uses the smaller of the checked count and the library's count.
    m_rowCount = std::min<qint64>(header->rows, DBFGetRecordCount(handle));
    const char *codePage = DBFGetCodePage(handle);
    // Only that exact code page string selects code page 437. Any other value, or none, falls back
    // to DecodeText.
    m_dosCharacters = codePage && qstrcmp(codePage, "LDID/1") == 0;
    return true;
}

QStringList DbaseTable::FieldNames() const
{
    QStringList names;
    for (int field = 0; field < m_fieldCount; ++field) {
        // Zero-filled so the name is terminated even if the library writes fewer characters.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(m_file->handle, field, name, nullptr, nullptr);
        names.append(Decode(name).trimmed());
    }
    return names;
}

bool DbaseTable::NextRow(QStringList &row)
{
    while (m_nextRow < m_rowCount) {
        // The counter advances before the deleted check, so skipped rows still move RowsRead
        // forward.
        const int index = int(m_nextRow++);
        if (DBFIsRecordDeleted(m_file->handle, index))
            continue;
        row.clear();
        for (int field = 0; field < m_fieldCount; ++field) {
            // A NULL attribute becomes an empty string rather than text.
            const char *value = DBFIsAttributeNULL(m_file->handle, index, field)
                ? nullptr
                : DBFReadStringAttribute(m_file->handle, index, field);
            row.append(value ? Decode(value).trimmed() : QString());
        }
        return true;
    }
    return false;
}

QString DbaseTable::Decode(const char *value) const
{
    // Reads up to the terminating NUL.
    const QByteArrayView bytes(value);
    return m_dosCharacters ? CodePage::DecodeCp437(bytes) : CodePage::DecodeText(bytes);
}

} // namespace tav
