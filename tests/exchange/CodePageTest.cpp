#include "exchange/CodePage.h"
#include "exchange/CindexCharacters.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

QByteArray Byte(int code)
{
    return QByteArray(1, char(code));
}

} // namespace

TEST(CodePage, SingleByteTablesRoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(CodePage::ToCp437(CodePage::FromCp437(uchar(byte))), byte) << byte;
        EXPECT_EQ(CodePage::ToWindows1252(CodePage::FromWindows1252(uchar(byte))), byte) << byte;
    }
    EXPECT_EQ(CodePage::FromCp437(0x82), QChar(0x00E9)); // é
    EXPECT_EQ(CodePage::FromWindows1252(0x80), QChar(0x20AC)); // €
    EXPECT_EQ(CodePage::ToWindows1252(QChar(0x0101)), -1); // ā has no byte
}

TEST(CodePage, TextIsUtf8WhenValidAndWindows1252Otherwise)
{
    EXPECT_EQ(CodePage::DecodeText("Br\xc3\xb6nte"), QStringLiteral("Brönte"));
    EXPECT_EQ(CodePage::DecodeText("Br\xf6nte \x93x\x94"), QStringLiteral("Brönte “x”"));
}

TEST(CindexCharacters, DosBytesBecomeTheirWindowsCharactersWithTheExceptions)
{
    struct Case
    {
        int byte;
        char16_t expected;
    };
    const Case cases[] = {
        { 0x82, u'é' }, { 0x89, u'ë' }, { 0x9C, u'£' },
        { 249, u'•' }, // the bullet operator reads as the bullet
        { 170, u'ª' }, // three bytes are read as Windows bytes
        { 225, u'á' }, { 255, u'ÿ' },
        { 0xD8, u'Ø' }, // a box-drawing character Windows lacks keeps its byte
        { 0xE0, 0x00E0 }, // α has no Windows byte either
    };
    for (const Case &c : cases)
        EXPECT_EQ(CindexCharacters::Decode(Byte(c.byte)), QString(QChar(c.expected))) << c.byte;
}

TEST(CindexCharacters, WrittenTextReadsBackExceptWhereTheTablesDiffer)
{
    // Letters of code page 437, and Windows letters it lacks (written as their own byte).
    const QString kept
        = QStringLiteral("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥ƒáíóúñÑªº¿½¼¡«»ßµ±÷°·²•ØÓÀÃõ");
    EXPECT_EQ(CindexCharacters::Decode(CindexCharacters::Encode(kept)), kept);
    // The tables of the two directions are not inverses for these.
    EXPECT_EQ(
        CindexCharacters::Decode(CindexCharacters::Encode(u"\u00A0ø¬€")), QStringLiteral("áíªÇ"));
    EXPECT_EQ(CindexCharacters::Encode(u"•ø\u00A0"), QByteArray("\xF9\xED\xA0"));
    EXPECT_EQ(CindexCharacters::Encode(u"ā"), QByteArray("?"));
}
