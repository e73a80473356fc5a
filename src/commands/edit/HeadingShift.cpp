/*
 * Moves heading text among the four levels of an IndexRecord. Each function guards its field with
 * IsRaisable or IsLowerable and then shuffles headings through At. The caret forms of Promote and
 * Demote use SplitVisible, which finds the separator in the text with formatting codes removed and
 * then cuts the formatted text by visible length, so codes stay with their words. CloseUp is the
 * shared step that pulls the lower levels up over a field.
 */
#include "commands/edit/HeadingShift.h"

#include "text/TAVFormat.h"

#include <QStringList>

namespace tav {

namespace {

// Text split in two, as the part that moves and the part that stays.
struct Parts
{
    QString before, after;
};

// Splits the visible text of formatted at separator (the first or the last one) and gives
// each part back its formatting. Without the separator everything is before or after, as
// whole says.
Parts SplitVisible(const QString &formatted, const QString &separator, bool last, bool wholeBefore)
{
    const QString plain = TAVFormat::RemoveAllCodes(formatted);
    const qsizetype at = separator.isEmpty() ? -1
        : last                               ? plain.lastIndexOf(separator)
                                             : plain.indexOf(separator);
    Parts parts;
    // With no separator the whole visible text goes to one side: RaiseFirstPart asks for all of it
    // before, LowerLastPart for all of it after.
    if (at < 0) {
        (wholeBefore ? parts.before : parts.after) = plain;
    } else {
        parts.before = plain.left(at);
        parts.after = plain.mid(at + separator.size());
    }
    // Drops a second separator touching the cut. With ", " the text "a, , b" splits into "a" and
    // ", b", which becomes "b".
    if (!separator.isEmpty()) {
        if (parts.after.startsWith(separator))
            parts.after.remove(0, separator.size());
        if (parts.before.endsWith(separator))
            parts.before.chop(separator.size());
    }
    parts.before = parts.before.trimmed();
    parts.after = parts.after.trimmed();
    // The visible lengths pick the formatted pieces; a heading is stored trimmed, so its
    // ends are the ends of the visible text.
    TAVFormat format;
    format.SetTAVText(formatted);
    if (!parts.before.isEmpty())
        parts.before = format.SplitAtOffsetFromStart(parts.before.size());
    if (!parts.after.isEmpty())
        parts.after = format.SplitAtOffsetFromEnd(parts.after.size());
    return parts;
}

// The joiner goes in only when both sides hold text, so joining onto an empty level adds no
// leading separator.
QString Joined(const QString &head, const QString &joiner, const QString &tail)
{
    if (head.isEmpty())
        return tail;
    if (tail.isEmpty())
        return head;
    return head + joiner + tail;
}

} // namespace

void HeadingShift::CloseUp(IndexRecord &record, int field)
{
    // Example: CloseUp at 2 on M|a|b|c gives M|b|c|empty.
    for (int level = field; level < Sub3; ++level)
        At(record, level) = At(record, level + 1);
    At(record, Sub3).clear();
}

void HeadingShift::Raise(IndexRecord &record, int field, const QString &joiner)
{
    if (!IsRaisable(field))
        return;
    // Raise of field 3 with a space on M|a|b|c gives M|a b|c|empty.
    At(record, field - 1) = Joined(At(record, field - 1), joiner, At(record, field).trimmed());
    CloseUp(record, field);
}

void HeadingShift::RaiseFirstPart(IndexRecord &record, int field, const QString &separator)
{
    if (!IsRaisable(field))
        return;
    const Parts parts = SplitVisible(At(record, field), separator, false, true);
    At(record, field - 1) = Joined(At(record, field - 1), separator, parts.before);
    // When nothing is left after the first separator, the lower levels close up instead of leaving
    // an empty field.
    if (parts.after.isEmpty())
        CloseUp(record, field);
    else
        At(record, field) = parts.after;
}

void HeadingShift::Lower(IndexRecord &record, int field, const QString &separator)
{
    if (!IsLowerable(field))
        return;
    const QString text = At(record, field);
    // This split is made on the stored text, codes included. Without a separator the whole field
    // goes down and the field is left empty.
    const qsizetype at = separator.isEmpty() ? -1 : text.lastIndexOf(separator);
    const QString stays = at < 0 ? QString() : text.left(at).trimmed();
    const QString goes = (at < 0 ? text : text.mid(at + separator.size())).trimmed();
    // Copies from Sub3 upward so each level is read before it is overwritten. Example: Lower of
    // field 1 with ", " on "x, y"|a|b|c gives x|y|a|b.
    for (int level = Sub3; level > field + 1; --level)
        At(record, level) = At(record, level - 1);
    At(record, field + 1) = goes;
    At(record, field) = stays;
}

void HeadingShift::LowerLastPart(IndexRecord &record, int field, const QString &separator)
{
    if (!IsLowerable(field))
        return;
    const Parts parts = SplitVisible(At(record, field), separator, true, false);
    // Example: "a, b"|c with ", " gives a|"b, c".
    At(record, field + 1) = Joined(parts.after, separator, At(record, field + 1));
    At(record, field) = parts.before;
}

void HeadingShift::ShiftLeft(IndexRecord &record, int field)
{
    if (!IsRaisable(field))
        return;
    // Closing up from the level above writes field over it. ShiftLeft of field 2 on M|a|b|c gives
    // a|b|c|empty.
    CloseUp(record, field - 1);
}

void HeadingShift::ShiftRight(IndexRecord &record, int field)
{
    if (!IsLowerable(field))
        return;
    // Example: ShiftRight of field 2 on M|a|b|c gives M|empty|a|b.
    for (int level = Sub3; level > field; --level)
        At(record, level) = At(record, level - 1);
    At(record, field).clear();
}

void HeadingShift::ShiftLeftToMain(IndexRecord &record, int field)
{
    if (!IsRaisable(field))
        return;
    // A tab is added only once joined holds text, so empty fields at the start of the run leave no
    // part. Field 2 on M||b|c gives b|c|empty|empty, while M|a||c gives a|empty|c|empty.
    QString joined;
    for (int level = field; level <= Sub3; ++level) {
        if (!joined.isEmpty())
            joined += u'\t';
        joined += At(record, level);
    }
    const QStringList parts = joined.split(u'\t');
    // Levels past the last part are emptied.
    for (int level = Main; level <= Sub3; ++level)
        At(record, level) = level - 1 < parts.size() ? parts.at(level - 1) : QString();
}

} // namespace tav
