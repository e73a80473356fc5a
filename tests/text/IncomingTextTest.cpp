/*
 * Runs each input through IncomingText::Cleaned under one-line or multi-line rules and checks the
 * output. It then checks that NeedsCleaning is true exactly when Cleaned changes the text.
 */
#include "text/IncomingText.h"

#include <gtest/gtest.h>

using namespace tav;

TEST(IncomingText, DropsControlsAndBrokenPairsAndFlattensOneLineValues)
{
    using Rules = IncomingText::Rules;
    // Both flags are false for one-line values and both true for multi-line ones, so this test
    // does not tell apart which flag keeps tabs and which keeps line breaks.
    const Rules oneLine { false, false };
    const Rules multiLine { true, true };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The two units of the sample character are split apart so that a lone high or low unit can be
    // placed where no partner follows or precedes it.
    const QChar high = emoji[0];
    const QChar low = emoji[1];
    struct Case
    {
        const char *name;
        QString text;
        Rules rules;
        QString expected;
    };
    const Case cases[] = {
        { "ordinary text", QString::fromUtf8("Müller – שלום ") + emoji, oneLine,
            QString::fromUtf8("Müller – שלום ") + emoji },
        { "controls and DEL",
            QStringLiteral("a") + QChar(0) + QStringLiteral("b\x07\x1b\x7f") + QChar(0x85) + u'c',
            oneLine, QStringLiteral("abc") },
        { "tabs and line breaks in one line", QStringLiteral("a\tb\r\nc\rd\ne"), oneLine,
            QStringLiteral("a b c d e") },
        { "kept tabs and line breaks", QStringLiteral("a\tb\r\nc\rd\ne"), multiLine,
            QStringLiteral("a\tb\r\nc\r\nd\r\ne") },
        { "broken surrogate pairs", QString(high) + u'x' + low + emoji + high, oneLine,
            QStringLiteral("x") + emoji },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IncomingText::Cleaned(c.text, c.rules), c.expected);
        // For ordinary text, the expected text equals the input, so NeedsCleaning must be false
        // there.
        EXPECT_EQ(IncomingText::NeedsCleaning(c.text, c.rules), c.text != c.expected);
    }
}
