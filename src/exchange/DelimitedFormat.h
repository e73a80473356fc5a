#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// How fields are laid out in delimited text: separated by a delimiter and, when quotes are
// on, written as comma-separated values are: a field may be enclosed in double quotes, and
// then holds the delimiter, line breaks and quotes (doubled) as text. Without quotes every
// character is text and the delimiter alone separates the fields.
struct DelimitedFormat
{
    QString delimiter = QStringLiteral(",");
    bool quotes = true;

    // "Tab" stands for the tab character; any other text is used as typed.
    static QString DelimiterFromChoice(const QString &choice);
    // The tab character is shown as "Tab".
    static QString DelimiterChoice(const QString &delimiter);
    // The layout a file's name suggests: tab-separated for ".tsv", the given one otherwise.
    static DelimitedFormat ForPath(const QString &path, DelimitedFormat given);

    // One record (without its line end) that reads back as these fields. With quotes every
    // field is enclosed; without, only those that could not be read back otherwise are.
    QString Line(const QStringList &fields) const;

private:
    bool NeedsQuotes(const QString &field) const;
};

} // namespace tav
