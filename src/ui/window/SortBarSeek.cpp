/*
 * Finds a sort bar letter's entry in two steps: a sort-key search among the sorted records, then a
 * lookup of that record in the grid's view, which a group or filter may narrow. Each failure
 * beeps, shows an information notice and yields an empty bookmark.
 */
#include "ui/window/SortBarSeek.h"

#include "storage/IndexData.h"
#include "storage/Interaction.h"

#include <QApplication>
#include <QStringList>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

void Notice(Interaction &ui, const QString &text)
{
    QApplication::beep();
    ui.Message(text, u"Notice"_s, Interaction::Icon::Information);
}

} // namespace

QString SortBarSeek::Find(QChar letter, IndexData &sorted, IndexData &view, Interaction &ui)
{
    // The letter is the main key and the sub levels are empty, so ">=" lands on the first heading
    // that sorts at or after the letter.
    if (!sorted.FindBySortKey(u">="_s, QString(letter), QString(), QString(), QString())) {
        Notice(ui, u"No matching entry was found."_s);
        return QString();
    }
    if (!view.FindRecord(sorted.Record())) {
        QStringList levels;
        // Empty levels are skipped, so a heading with only a main level shows as "[main]".
        for (const QString &level :
            { sorted.Main(), sorted.Sub1(), sorted.Sub2(), sorted.Sub3() }) {
            if (!level.isEmpty())
                levels.append(level);
        }
        Notice(ui,
            u"The matching entry '["_s + levels.join(u", "_s)
                + u"]' is not in the current Group or Filter and cannot be displayed in the "
                  u"data entry grid."_s);
        return QString();
    }
    return view.Bookmark();
}

} // namespace tav
