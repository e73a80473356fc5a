/*
 * Converts a version-5 index into the current format by reading each stored record of the old
 * file, rewriting its five texts and adding it to the target index, with a progress bar and a
 * cancel check through the Interaction. ConvertV5TableToV6 drives the walk over the old records
 * and hands a copy of each record to ConvertTexts before adding it. An engine failure arrives as a
 * SqlError and becomes the status code.
 */
#include "shell/Version5Conversion.h"

#include "generation/IndexConfiguration.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"
#include "storage/Version5Records.h"
#include "text/Version5Codes.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

bool IsCrossReference(const QString &text)
{
    // A text such as "See also Dogs" or "SEE Cats" passes, since letter case is ignored; a
    // subheading that only contains "see" later on does not.
    return text.startsWith(u"see also "_s, Qt::CaseInsensitive)
        || text.startsWith(u"see "_s, Qt::CaseInsensitive);
}

} // namespace

QString Version5Conversion::TableName()
{
    return Version5Records::TableName();
}

bool Version5Conversion::ConvertV5TableToV6(
    const QString &oldPath, IndexData &target, Interaction &ui, int &status)
{
    // Starts at 0 so that a finished run reports no code; the cancel check and AddEntry may
    // overwrite it.
    status = 0;
    try {
        Version5Records old(oldPath);
        BusyScope busy(ui, u"Converting..."_s, old.Count());
        qint64 done = 0;
        // The callback returning false stops the walk, either on a cancel or when AddEntry failed
        // and left its code in status.
        return old.ForEach([&](const Version5Records::Texts &stored) {
            if (ui.CancelRequested()) {
                status = Cancelled;
                return false;
            }
            // A copy, because the stored texts are const and ConvertTexts changes them in place.
            Version5Records::Texts texts = stored;
            // Applied before the record is added; the keys come out as if the record had
            // been added first and the cross-references moved afterwards.
            ConvertTexts(texts);
            if (!target.AddEntry(texts[0], texts[1], texts[2], texts[3], texts[4], status))
                return false;
            busy.Progress(++done);
            return true;
        });
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

void Version5Conversion::ConvertTexts(Version5Records::Texts &texts)
{
    // The codes are converted first, so the cross-reference test below sees the converted text.
    for (QString &text : texts)
        text = Version5Codes::Convert(text);
    // Levels 1 to 3 are Sub1 to Sub3. When several are cross-references, each is cleared and the
    // last one wins: Sub1 "see Cats" and Sub3 "see also Dogs" leave Page as "see also Dogs", and
    // any Page text the record had is replaced.
    for (size_t level = 1; level <= 3; ++level) {
        if (IsCrossReference(texts[level])) {
            texts[4] = texts[level];
            texts[level].clear();
        }
    }
}

QString Version5Conversion::ConfigurationText(const QString &path)
{
    return Configuration::ReadDatabaseText(
        path, IndexConfiguration::TableName(), IndexConfiguration::FieldName());
}

} // namespace tav
