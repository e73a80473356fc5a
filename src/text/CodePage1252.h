#pragma once

#include <QChar>

namespace tav {

// The characters of code page 1252, the 8-bit code page of files and RTF written by earlier
// versions: Latin-1, except that bytes 0x80 to 0x9F carry typographic characters (curly
// quotes, dashes, the euro sign) where Latin-1 has control codes.
class CodePage1252
{
public:
    static QChar Character(unsigned char byte);
};

} // namespace tav
