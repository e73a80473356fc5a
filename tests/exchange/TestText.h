#pragma once

#include <QString>

namespace tav::test {

// Texts of the tests written as literals: UTF-8 or UTF-16.
inline QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

inline QString Q(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// A text and what the step under test makes of it.
struct TextCase
{
    const char16_t *input;
    const char16_t *expected;
};

} // namespace tav::test
