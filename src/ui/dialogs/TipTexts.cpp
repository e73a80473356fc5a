/*
 * Holds the fixed list of tips and turns a tip number, counted from 1, into the next number and
 * into that tip's text. Next and Text both go through All, whose list is built on the first call
 * and then kept for the rest of the run.
 */
#include "ui/dialogs/TipTexts.h"

namespace tav {

using namespace Qt::Literals::StringLiterals;

const QStringList &TipTexts::All()
{
    // Built on the first call only, as a function-local static, and returned by reference, so
    // every caller shares one list. The order of the list fixes each tip's number, the first tip
    // being number 1.
    static const QStringList tips {
        u"Each record is one reference: type the main heading, Tab through the subheadings you "
        u"need, and type the page in the Page column. The record is stored when you leave its "
        u"row."_s,
        u"Esc puts back the text a cell had before you typed into it. On the new row it empties "
        u"the cell, and a new row left empty adds no record."_s,
        u"Ctrl+I, Ctrl+B and Ctrl+U turn italic, bold and underline on and off, also before the "
        u"first letter of a cell."_s,
        u"Switch between the order you typed the records in, the sorted index and page order "
        u"from the View menu; the record you were on stays where it was."_s,
        u"The preview beside the grid shows the finished index as you type, centred on the "
        u"record you are on."_s,
        u"Index > Generate writes the finished index beside the index file. The status bar "
        u"then offers to open it in your word processor or to open its folder."_s,
        u"Type a page range as 12-15. Leaving the Page cell writes it the way your index's "
        u"style asks for."_s,
        u"A Page beginning with \"see \" or \"see also \" is a cross-reference; Tools > Error "
        u"Scan finds cross-references that point nowhere."_s,
        u"Shift+F2 opens the current cell in the Text Editor, where long text is easier to "
        u"read and change."_s,
        u"Click a row heading to select a record; Shift+click and drag to select more. The "
        u"editing commands work on the selected records."_s,
        u"File > Snapshot keeps a copy of your records as text beside the index, and File > "
        u"File Management > Repair recovers what can be read from a damaged index."_s,
        u"Scroll with the wheel a few lines at a time, or drag the scroll bar's thumb to go "
        u"straight to any part of a large index."_s,
    };
    return tips;
}

int TipTexts::Next(int last)
{
    const int count = int(All().size());
    // A last that is negative, or at or past the count, starts again at 1; any other value steps
    // on by one. With the twelve tips here, Next(0) is 1, Next(11) is 12 and Next(12) is 1.
    return last < 0 || last >= count ? 1 : last + 1;
}

QString TipTexts::Text(int number)
{
    // Shifts the 1-based number to the list's 0-based position. QStringList::value gives an empty
    // string for a number outside 1 to the count, such as 0.
    return All().value(number - 1);
}

} // namespace tav
