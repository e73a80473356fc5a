/*
 * Reports every word the checker does not know, going over the records in the order VisitEntered
 * gives them, without changing any record. Each entry is split at tabs into its heading levels and
 * each level is cut into words; a cancel request ends the visit, and the result is what the visit
 * returns.
 */
#include "commands/spelling/UnknownWordScan.h"

#include "commands/spelling/HeadingWords.h"
#include "commands/spelling/SpellChecker.h"
#include "storage/IndexData.h"
#include "storage/IndexRecord.h"
#include "storage/Interaction.h"
#include "storage/SortedRecordReader.h"

namespace tav {

bool UnknownWordScan::Run(const IndexData &records, SpellChecker &checker, Interaction &ui,
    int suggestions, const std::function<void(const UnknownWord &)> &found)
{
    BusyScope busy(ui, QStringLiteral("Checking spelling..."), records.RecordCount());
    qint64 done = 0;
    return SortedRecordReader::VisitEntered(
        records, [&](qint32 record, const QString &entry, const QString &) {
            if (ui.CancelRequested())
                return false;
            const QStringList headings = entry.split(u'\t');
            // Only as many levels as the entry has, up to HeadingLevels: an entry of two fields
            // checks Main and Sub1.
            for (int level = 1; level <= qMin(int(headings.size()), IndexRecord::HeadingLevels);
                 ++level) {
                const HeadingWords words(headings[level - 1]);
                for (const HeadingWords::Word &word : words.Words()) {
                    if (checker.Knows(word.text))
                        continue;
                    // A word is reported each time it occurs.
                    found({ RecordId(record), level, word.text,
                        suggestions > 0 ? checker.Suggestions(word.text, suggestions)
                                        : QStringList() });
                }
            }
            busy.Progress(++done);
            return true;
        });
}

} // namespace tav
