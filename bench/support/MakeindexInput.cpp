/*
 * Writes one generated record as makeindex \indexentry lines to a C FILE and returns how many
 * lines it wrote: 1 for a plain page or cross-reference, 2 for a range. Key and Level build the
 * index key, and Write works out the page part.
 */
#include "bench/support/MakeindexInput.h"

#include "bench/generator/IndexGenerator.h"
#include "text/TAVFormat.h"

namespace tav::bench {

namespace {

void Entry(std::FILE *file, const QString &key, const QString &page)
{
    const QByteArray line = (QStringLiteral("\\indexentry{") + key + QStringLiteral("}{") + page
        + QStringLiteral("}\n"))
                                .toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), file);
}

} // namespace

int MakeindexInput::Write(std::FILE *file, const GeneratedRecord &record)
{
    const QString key = Key(record);
    QString page = TAVFormat::RemoveAllCodes(record.page);
    // "see also " is tried first because "see " would also match it. The command is the prefix
    // with its spaces removed, so "see also X" becomes key|seealso{X} on page 1.
    for (const QString &see : { QStringLiteral("see also "), QStringLiteral("see ") }) {
        if (page.startsWith(see)) {
            const QString command = see.trimmed().remove(u' ');
            Entry(file, key + u'|' + command + u'{' + Level(page.mid(see.size())) + u'}',
                QStringLiteral("1"));
            return 1;
        }
    }
    // The bold test is made on record.page, before codes are taken out, and gives the textbf
    // encapsulator.
    const QString encapsulator
        = record.page.startsWith(QStringLiteral("/b1")) ? QStringLiteral("textbf") : QString();
    page.replace(u':', u'-');
    // A range is the page after the volume's "-", then "-" and the last page.
    const qsizetype volumeEnd = record.page.contains(u':') ? page.indexOf(u'-') + 1 : 0;
    const qsizetype dash = page.indexOf(u'-', volumeEnd);
    if (dash < 0) {
        Entry(file, encapsulator.isEmpty() ? key : key + u'|' + encapsulator, page);
        return 1;
    }
    Entry(file, key + QStringLiteral("|(") + encapsulator, page.left(dash));
    Entry(
        file, key + QStringLiteral("|)") + encapsulator, page.left(volumeEnd) + page.mid(dash + 1));
    return 2;
}

QString MakeindexInput::Key(const GeneratedRecord &record)
{
    QString key = Level(record.main);
    for (const QString *level : { &record.sub1, &record.sub2, &record.sub3 }) {
        // Levels stop at the first empty one, so a sub2 without a sub1 is left out of the key.
        if (level->isEmpty())
            break;
        key += u'!' + Level(*level);
    }
    return key;
}

QString MakeindexInput::Level(const QString &text)
{
    QString level;
    for (const QChar c : TAVFormat::RemoveAllCodes(text)) {
        // Braces and backslashes are dropped outright. The double quote and makeindex's level,
        // sort and encapsulator characters are each kept behind a quoting double quote.
        if (c == u'{' || c == u'}' || c == u'\\')
            continue;
        if (c == u'"' || c == u'!' || c == u'@' || c == u'|')
            level += u'"';
        level += c;
    }
    return level;
}

} // namespace tav::bench
