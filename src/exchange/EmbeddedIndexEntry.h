#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tav {

class FormattingConverter;
class Sorting;
struct IndexRecord;

// The index-entry field of a word processor (RTF "\xe") that stands for one record, as the
// grid hands selected records to a word processor when they are dragged out of it.
class EmbeddedIndexEntry
{
public:
    // Main, Sub1, Sub2, Sub3 and Page.
    using Fields = std::array<QString, 5>;
    using SortForms = std::array<QString, 4>;

    // fields already in RTF with their sort codes removed; sortForms of the four headings,
    // written after each heading when includeSortInformation is on. Subheadings are taken
    // up to the first empty one; a range gets a bookmark placeholder, a cross-reference its
    // "See" or "See also" text, a bold or italic page the matching switch.
    static QString Field(
        const Fields &fields, const SortForms &sortForms, bool includeSortInformation);
    // The same from a record's stored fields: sort forms from sorting, formatting converted
    // to RTF by converter (which removes the sort codes).
    static QString ForRecord(const Fields &stored, const Sorting &sorting,
        const FormattingConverter &converter, bool includeSortInformation);
    // The drag data of several records: their fields as hidden text of one RTF document.
    static QString DragText(const QStringList &fields);
    // The drag data of stored records, in the order given.
    static QString DragTextOfRecords(const std::vector<IndexRecord> &records,
        const Sorting &sorting, bool includeSortInformation);
};

} // namespace tav
