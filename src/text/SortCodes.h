#pragma once

#include <QChar>
#include <QString>

namespace tav {

// Result of the code-removal routines: whether ignored and hidden spans were balanced.
enum CodeStatus : int {
    CodeStatusOk = 0,
    CodeStatusUnmatchedHidden = 1,
    CodeStatusUnmatchedIgnored = 2,
};

// Strips format codes, or ignored ("/y1" ... "/y0") and hidden ("/z1" ... "/z0") spans, from
// formatted text; key building, locators and the writers all read text through these.
class SortCodes
{
public:
    static inline const QString HiddenOn = QStringLiteral("/z1");
    static inline const QString HiddenOff = QStringLiteral("/z0");
    static inline const QString IgnoredOn = QStringLiteral("/y1");
    static inline const QString IgnoredOff = QStringLiteral("/y0");
    static constexpr qsizetype CodeLength = 3; // every code is a slash and two characters

    // Whether text may hold a code at all.
    static bool HasCode(const QString &text);
    // The letters of the on- and off-codes "biuspc".
    static bool IsFormatLetter(QChar c);

    // Deletes every on- and off-code of the letters "biuspc" and every "/f0", "/f1", "/f2";
    // ignored and hidden spans stay.
    static QString RemoveFormatCodes(const QString &text);
    // Deletes hidden spans ("/z1" ... "/z0") with their content.
    static QString RemoveHiddenText(const QString &text, CodeStatus &status);
    // Deletes the codes of ignored spans, keeping their content.
    static QString RemoveIgnoredTextCodes(const QString &text, CodeStatus &status);
    // Deletes the codes of hidden spans, keeping their content.
    static QString RemoveHiddenTextCodes(const QString &text);
    // The printed text: hidden spans gone, ignored-span codes gone.
    static QString RemoveSortCodes(const QString &text, CodeStatus &status);
    // The printed text without any formatting.
    static QString RemoveAllCodes(const QString &text);

private:
    // The removal code by code, for texts whose slashes do not all stand apart as codes.
    static QString RemoveHiddenTextCodesOneByOne(const QString &text);
};

} // namespace tav
