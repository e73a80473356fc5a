#include "shell/Version5Conversion.h"

#include "generation/IndexConfiguration.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"
#include "text/Version5Codes.h"

#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

bool IsCrossReference(const QString &text)
{
    return text.startsWith(u"see also "_s, Qt::CaseInsensitive)
        || text.startsWith(u"see "_s, Qt::CaseInsensitive);
}

} // namespace

QString Version5Conversion::TableName()
{
    return u"TAV Index v50"_s;
}

bool Version5Conversion::ConvertV5TableToV6(
    const QString &oldPath, IndexData &target, Interaction &ui, int &status)
{
    status = 0;
    try {
        const std::shared_ptr<Database> old = Database::Open(oldPath, Database::ReadOnly);
        const QString table = Database::QuoteName(TableName());
        qint64 total = 0;
        {
            Statement count = old->Prepare(u"SELECT count(*) FROM "_s + table);
            total = count.Step() ? count.Int64(0) : 0;
        }
        Statement rows
            = old->Prepare(u"SELECT \"Topic\", \"Sub1\", \"Sub2\", \"Sub3\", \"Page\" FROM "_s
                + table + u" ORDER BY rowid"_s);
        BusyScope busy(ui, u"Converting..."_s, total);
        qint64 done = 0;
        while (rows.Step()) {
            if (ui.CancelRequested()) {
                status = Cancelled;
                return false;
            }
            std::array<QString, 5> texts;
            for (int i = 0; i < 5; ++i)
                texts[size_t(i)] = Version5Codes::Convert(rows.Text(i));
            // Applied before the record is added; the keys come out as if the record had
            // been added first and the cross-references moved afterwards.
            for (size_t level = 1; level <= 3; ++level) {
                if (IsCrossReference(texts[level])) {
                    texts[4] = texts[level];
                    texts[level].clear();
                }
            }
            if (!target.AddEntry(texts[0], texts[1], texts[2], texts[3], texts[4], status))
                return false;
            busy.Progress(++done);
        }
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

QString Version5Conversion::ConfigurationText(const QString &path)
{
    try {
        const std::shared_ptr<Database> db = Database::Open(path, Database::ReadOnly);
        if (!db->TableExists(IndexConfiguration::TableName()))
            return QString();
        Statement read = db->Prepare(u"SELECT "_s
            + Database::QuoteName(IndexConfiguration::FieldName()) + u" FROM "_s
            + Database::QuoteName(IndexConfiguration::TableName()) + u" ORDER BY rowid LIMIT 1"_s);
        return read.Step() ? read.Text(0) : QString();
    } catch (const SqlError &) {
        return QString();
    }
}

} // namespace tav
