#pragma once

#include <QString>

namespace tav {

class Locators;

// The parts of one locator that the checks and statistics compare: its volume and chapter,
// the values of its first page and range end, and how it is written.
struct ReadLocator
{
    QString text;
    QString volume, chapter;
    int first = 0;
    int last = 0; // the range end as read, a shortened end ("153-9") completed
    bool isRange = false;
    bool endLonger = false; // the end is written with more characters than the start
    bool italic = false; // the first page is set in italics

    // text without sort codes.
    static ReadLocator From(Locators &locators, const QString &text);

    // Whether this range takes in the single page.
    bool Covers(const ReadLocator &single) const;
};

} // namespace tav
