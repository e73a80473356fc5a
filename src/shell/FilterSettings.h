#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tav {

class IndexData;
struct IndexStyle;

// What the Filter dialog sets and the index keeps: six criteria, each with a check box, the
// dates and initials they compare with, and whether the records no criterion picks are
// shown (each checked criterion then hides the records it matches) or hidden (each
// checked criterion then shows them). Dates are kept as typed.
struct FilterSettings
{
    enum Unfiltered : int { Shown = 1, Hidden = 2 };

    bool marked = false;
    bool deleted = false;
    bool created = false;
    bool edited = false;
    bool creator = false;
    bool editor = false;
    int unfiltered = Shown;
    QString createdFrom, createdTo;
    QString editedFrom, editedTo;
    QString creatorInitials, editorInitials;

    bool operator==(const FilterSettings &) const = default;

    // A filter is active when at least one criterion is checked.
    bool Active() const { return marked || deleted || created || edited || creator || editor; }

    static FilterSettings FromStyle(const IndexStyle &style);
    void StoreIn(IndexStyle &style) const;
    // Replaces the filter of records with these settings, whose dates must parse.
    void CopyInto(IndexData &records) const;

    // A date as typed: "2024-03-31", "3/31/2024" or "3/31/24" (month first; a two-digit
    // year is of this century).
    static std::optional<QDate> ParseDate(const QString &text);
};

} // namespace tav
