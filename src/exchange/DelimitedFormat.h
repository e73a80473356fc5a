#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tav {

// How fields are laid out on a line of delimited text: separated by a delimiter and, when
// quoted, each enclosed in double quotes. Fields are not escaped: a quoted field that holds
// quote + delimiter + quote cannot be read back, as in the files of the programs this
// exchanges with.
struct DelimitedFormat
{
    QString delimiter = QStringLiteral(",");
    bool quotes = true;

    // "Tab" stands for the tab character; any other text is used as typed.
    static QString DelimiterFromChoice(const QString &choice);
    // The tab character is shown as "Tab".
    static QString DelimiterChoice(const QString &delimiter);

    // Quote + delimiter + quote, or the delimiter alone.
    QString Separator() const;
    // With quotes the first and last characters of the line are dropped, whatever they are,
    // and the rest is split at the separator.
    QStringList Split(QStringView line) const;
    QString Join(const QStringList &fields) const;
};

} // namespace tav
