#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace tav {

// The single-byte character sets of files written by older indexing programs: code page 437
// of DOS programs and Windows-1252. Bytes below 128 are ASCII in both.
class CodePage
{
public:
    static QChar FromCp437(uchar byte);
    static QChar FromWindows1252(uchar byte);
    // The byte of c in that code page, or -1 when it has none.
    static int ToCp437(QChar c);
    static int ToWindows1252(QChar c);

    static QString DecodeCp437(QByteArrayView bytes);
    static QString DecodeWindows1252(QByteArrayView bytes);
    // Text files are read as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise,
    // so that both files of current programs and those of older ones read correctly. The
    // decision is taken line by line: a file is streamed, never held whole.
    static QString DecodeText(QByteArrayView bytes);
};

} // namespace tav
