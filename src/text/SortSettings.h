#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

// A row of the translation table: every occurrence of text is read as translation when
// sort keys are built.
struct Translation
{
    QString text;
    QString translation;

    bool operator==(const Translation &) const = default;
};

// The four character lists of a sort method.
struct SortCharacterLists
{
    QString ignored;
    QString spaceChars;
    QString symbols;
    QString breaks; // items joined with "_"

    bool operator==(const SortCharacterLists &) const = default;
};

// The sorting settings of an index, as its style stores them.
struct SortSettings
{
    enum Method : int {
        Ascii = 0,
        LetterByLetterIso = 1,
        WordByWordIso = 2,
        LetterByLetterCms = 3,
        WordByWordCms = 4,
    };

    int method = WordByWordCms;
    // The locale whose alphabet orders the letters ("sv", "de"); empty for the rules without
    // a language.
    QString language;
    SortCharacterLists lists;
    bool arabic = false;
    bool roman = false;
    bool dates = false;
    bool nameIndex = false;
    bool ignoreTextInParens = false;
    bool sortFirstLetter = false;
    bool sortByPage = false;
    int sortByPageLevel = 1;
    // Any heading level capitalises its first letter, so a leading ";" only keeps it low.
    bool initialCapsInAnyLevel = false;

    // Locator format priority: ranks 0 to 3 of plain, bold, italic and underline locators.
    bool useLocatorFormatPriority = false;
    int plainPriority = 0;
    int boldPriority = 1;
    int italicPriority = 2;
    int underlinePriority = 3;

    // Reading of two-digit and missing years.
    bool assumeCurrentCentury = true;
    int greaterThan = 21;
    int lessThan = 99;
    int userCentury1 = 19;
    int userCentury2 = 20;
    int defaultYear = 1997;

    // Ignored leading words.
    bool useIgnoreWords = true;
    bool ignoreWordsNotInMain = true;
    QStringList ignoreWords;

    QList<Translation> translations;

    bool operator==(const SortSettings &) const = default;

    // Settings of the given method with its character lists.
    static SortSettings ForMethod(int method);
    static SortCharacterLists SetSortAttrs(int method);
};

} // namespace tav
