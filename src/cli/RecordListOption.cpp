/*
 * Turns a typed list such as "1,4-9,12" into record ids, keeping the order given and spelling out
 * each range. Every id is checked against the RecordStore, so a number that is missing or named
 * twice throws a CliError that names the option.
 */
#include "cli/RecordListOption.h"

#include "cli/CliError.h"
#include "storage/RecordStore.h"

#include <QStringList>

#include <unordered_set>

namespace tav {

namespace {

// Reads one number from a part, with spaces trimmed. Text that is not a number, 0, or a negative
// number throws.
qint32 NumberOf(const QString &option, const QString &part)
{
    bool number = false;
    const qint32 value = part.trimmed().toInt(&number);
    if (!number || value < 1)
        throw CliError(QStringLiteral("--%1: \"%2\" is not a record number").arg(option, part));
    return value;
}

// Any id that the store does not return is reported as missing. Duplicates are then caught in the
// order given, so the first repeated id is the one named.
void RequireExisting(
    const QString &option, const std::vector<RecordId> &ids, const RecordStore &records)
{
    std::unordered_set<RecordId> found;
    for (const IndexRecord &record : records.Read(ids))
        found.insert(record.id);
    std::unordered_set<RecordId> named;
    for (const RecordId id : ids) {
        if (!found.contains(id))
            throw CliError(
                QStringLiteral("--%1: record %2 does not exist").arg(option, id.ToString()));
        if (!named.insert(id).second)
            throw CliError(
                QStringLiteral("--%1: record %2 is named twice").arg(option, id.ToString()));
    }
}

} // namespace

std::vector<RecordId> RecordListOption::Parse(
    const QString &option, const QString &text, const RecordStore &records)
{
    if (text.trimmed().isEmpty())
        throw CliError(QStringLiteral("--%1: give record numbers such as 1,4-9,12").arg(option));
    std::vector<RecordId> ids;
    for (const QString &part : text.split(u',')) {
        // The first dash splits a range into its two ends: "4-9" gives 4 and 9. A part like "-3"
        // leaves an empty first end, which NumberOf rejects.
        const qsizetype dash = part.indexOf(u'-');
        if (dash < 0) {
            ids.push_back(RecordId(NumberOf(option, part)));
            continue;
        }
        const qint32 first = NumberOf(option, part.left(dash));
        const qint32 last = NumberOf(option, part.mid(dash + 1));
        if (last < first)
            throw CliError(QStringLiteral("--%1: the range %2 runs backwards").arg(option, part));
        // Checked before the range is spelled out, so that a mistyped end cannot ask for
        // billions of numbers.
        RequireExisting(option, { RecordId(last) }, records);
        for (qint32 number = first; number <= last; ++number)
            ids.push_back(RecordId(number));
    }
    // The final check covers every id, including ids repeated across parts; "3,2-4" fails because
    // record 3 is named twice.
    RequireExisting(option, ids, records);
    return ids;
}

} // namespace tav
