/*
 * Tests Errors::Message, which maps application error codes to message texts and returns an empty
 * string for unassigned codes. It also tests AppError, which carries a number, a source and a
 * description with the underlying code appended.
 */
#include "storage/Errors.h"
#include "storage/AppError.h"

#include <gtest/gtest.h>

using namespace tav;

TEST(Errors, MessagesOfAssignedAndUnassignedCodes)
{
    EXPECT_EQ(Errors::Message(1032),
        QStringLiteral("An error occured while updating the configuration  file"));
    EXPECT_EQ(
        Errors::Message(1016), QStringLiteral("(IndexData) Attempt to create a new table failed."));
    for (int unassigned : { 1004, 1019, 1029, 999, 1036 })
        EXPECT_TRUE(Errors::Message(unassigned).isEmpty()) << unassigned;
}

TEST(Errors, RaisedErrorCarriesNumberSourceAndUnderlyingCode)
{
    const AppError error(Errors::CannotOpenDatabase, QStringLiteral("IndexData"), 26);
    // Number is 0x80040000 plus the error's code, here 1001.
    EXPECT_EQ(error.Number(), 0x80040000u + 1001u);
    EXPECT_EQ(error.Source(), QStringLiteral("IndexData"));
    // The description appends " - Code: " and the underlying code 26 to the message.
    EXPECT_EQ(error.Description(),
        QStringLiteral("(Acronyms) Unable to open index database. - Code: 26"));
}
