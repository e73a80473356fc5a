#pragma once

#include <QString>
#include <QStringView>

namespace tav {

// The opening of an RTF document and the entries of its font table and style sheet, shared
// by the generated index and the report writer.
class RtfTables
{
public:
    // "\uc1" declares the one fallback character that follows every "\uN" the output writes.
    static QString DocumentHeader() { return QStringLiteral("{\\rtf1\\ansi \\deff0\\uc1"); }

    // "{\f1\froman Times New Roman;}": family is the font family word without its backslash.
    static QString FontEntry(int number, QStringView family, const QString &name);
    // "{" + the style's codes + its name + ";}".
    static QString StyleEntry(const QString &codes, const QString &name);

private:
    // A table ends each name at a semicolon and would take a brace as the end of the entry.
    static QString EscapeName(const QString &name);
};

} // namespace tav
