/*
 * Builds RTF index-entry fields for index records and wraps them as hidden text of one RTF
 * document for dragging. DragTextOfRecords packs each record's four headings and page into Fields.
 * ForRecord converts every field to RTF and takes each heading's sort form. Field assembles the
 * entry, and DragText joins the entries and escapes them.
 */
#include "exchange/EmbeddedIndexEntry.h"

#include "generation/FormattingConverter.h"
#include "generation/OutputCodes.h"
#include "storage/IndexRecord.h"
#include "text/Sorting.h"

namespace tav {

namespace {

constexpr int PageField = 4;

} // namespace

QString EmbeddedIndexEntry::Field(
    const Fields &fields, const SortForms &sortForms, bool includeSortInformation)
{
    // The main heading is always written; with sort information, each heading is followed by ";"
    // and its sort form.
    QString entry = QStringLiteral("{\\xe ") + fields[0];
    if (includeSortInformation)
        entry += u';' + sortForms[0];
    // Subheadings stop at the first empty one, so a later non-empty one is dropped. level stays
    // below the four sort forms, so the page at index 4 is never taken as a heading.
    for (std::size_t level = 1; level < sortForms.size() && !fields[level].isEmpty(); ++level) {
        entry += QStringLiteral("\\:") + fields[level];
        if (includeSortInformation)
            entry += u';' + sortForms[level];
    }
    const QString &page = fields[PageField];
    // "see also " is tested before "see ", because it also starts with "see ". mid(9) and mid(4)
    // drop exactly those prefixes.
    if (page.startsWith(QStringLiteral("see also "), Qt::CaseInsensitive)) {
        entry += QStringLiteral("{\\txe {\\i See also }{") + page.mid(9) + QStringLiteral("}}");
    } else if (page.startsWith(QStringLiteral("see "), Qt::CaseInsensitive)) {
        entry += QStringLiteral("{\\txe {\\i See }{") + page.mid(4) + QStringLiteral("}}");
    } else if (page.contains(u'-')) {
        // The word processor expects a bookmark spanning the range; the name stands for it.
        entry += QStringLiteral("{\\rxe {TAV0001}}");
    } else {
        // Bold and italic are recognised by \b1 and \i1 in the converted page, and both switches
        // can be added.
        if (page.contains(QStringLiteral("\\b1")))
            entry += QStringLiteral("\\bxe ");
        if (page.contains(QStringLiteral("\\i1")))
            entry += QStringLiteral("\\ixe ");
    }
    return entry + u'}';
}

QString EmbeddedIndexEntry::ForRecord(const Fields &stored, const Sorting &sorting,
    const FormattingConverter &converter, bool includeSortInformation)
{
    Fields converted;
    SortForms sortForms;
    // converted has five slots, so the page is converted as well. Sort forms are taken only for
    // the four headings, each with its heading level.
    for (std::size_t field = 0; field < converted.size(); ++field)
        converted[field] = converter.Convert(stored[field]);
    for (std::size_t level = 0; level < sortForms.size(); ++level)
        sortForms[level] = sorting.SortHeadingField(stored[level], int(level));
    return Field(converted, sortForms, includeSortInformation);
}

QString EmbeddedIndexEntry::DragTextOfRecords(
    const std::vector<IndexRecord> &records, const Sorting &sorting, bool includeSortInformation)
{
    // A single converter serves every record of the drag.
    const FormattingConverter converter(FormattingConverter::Target::Rtf, OutputCodes(), false);
    QStringList fields;
    for (const IndexRecord &record : records) {
        const Fields stored { record.headings[0], record.headings[1], record.headings[2],
            record.headings[3], record.page };
        fields.append(ForRecord(stored, sorting, converter, includeSortInformation));
    }
    return DragText(fields);
}

QString EmbeddedIndexEntry::DragText(const QStringList &fields)
{
    // RTF is 7-bit text: any other character travels as its Unicode number ("?" for readers
    // that know none).
    QString text;
    for (const QChar c : fields.join(QString())) {
        if (c.unicode() < 128)
            text += c;
        else
            text += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    // \v marks the joined entries as hidden text.
    return QStringLiteral("{\\rtf {\\v ") + text + QStringLiteral("}}");
}

} // namespace tav
