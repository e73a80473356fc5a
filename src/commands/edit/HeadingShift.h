#pragma once

#include "storage/IndexRecord.h"

#include <QString>

namespace tav {

// Moves heading text between the levels of one record. Fields are named by level: 1 Main,
// 2 Sub1, 3 Sub2, 4 Sub3; each function takes the levels its command allows (see
// AcceptsField) and leaves the record unchanged for any other.
class HeadingShift
{
public:
    static constexpr int Main = 1;
    static constexpr int Sub3 = IndexRecord::HeadingLevels;

    // Joins field to the end of the level above with joiner (a space for Combine, the
    // promote separator for Promote); the fields below move up one level. Field 2 to 4.
    static void Raise(IndexRecord &record, int field, const QString &joiner);
    // Promote at the caret: the part of field before the first separator joins the level
    // above, the rest stays. Field 2 to 4.
    static void RaiseFirstPart(IndexRecord &record, int field, const QString &separator);
    // Splits field at the last separator: the part before stays, the part after goes one
    // level down and the fields below move down one level (Sub3 is lost). Field 1 to 3.
    static void Lower(IndexRecord &record, int field, const QString &separator);
    // Demote at the caret: the part of field after the last separator goes to the front of
    // the level below, joined by the separator; nothing else moves. Field 1 to 3.
    static void LowerLastPart(IndexRecord &record, int field, const QString &separator);
    // field and those below move up one level over the one above (whose text is lost).
    // Field 2 to 4.
    static void ShiftLeft(IndexRecord &record, int field);
    // field and those below move down one level (Sub3 is lost), field is emptied. Field 1
    // to 3.
    static void ShiftRight(IndexRecord &record, int field);
    // field becomes Main and the non-empty fields below follow it; a run of empty fields
    // right after field collapses. Field 2 to 4.
    static void ShiftLeftToMain(IndexRecord &record, int field);

    static bool IsRaisable(int field) { return field > Main && field <= Sub3; }
    static bool IsLowerable(int field) { return field >= Main && field < Sub3; }

private:
    static QString &At(IndexRecord &record, int field)
    {
        return record.headings[size_t(field - 1)];
    }
    // Fields below field move up one level into field and Sub3 is emptied.
    static void CloseUp(IndexRecord &record, int field);
};

} // namespace tav
