#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tav {

// The character set of CINDEX backup files: code page 437, read into and written from the
// Windows-1252 repertoire with the exchange program's own exceptions (the bullet, and a few
// codes left as they are).
class CindexCharacters
{
public:
    // A line of the file as text: every byte above 127 becomes its Windows-1252 equivalent;
    // 249 becomes the bullet; 170, 225 and 255, and bytes whose character Windows-1252 lacks,
    // are read as the Windows-1252 character of the same byte.
    static QString Decode(QByteArrayView line);
    // Text as file bytes: each Windows-1252 character above 127 becomes its code page 437
    // byte; the bullet becomes 249 and "ø" 237; 160, 223 and characters that code page 437
    // lacks keep their Windows-1252 byte. A character outside Windows-1252 has no byte in
    // either and is written as "?".
    static QByteArray Encode(QStringView text);
};

} // namespace tav
