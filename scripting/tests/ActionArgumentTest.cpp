/*
 * Checks how an action argument is read from XML and how values are validated against its data
 * type and constraints. The reading tests also watch where the document's position ends up, since
 * ReadXML has to leave it where the caller had it. The validation tests are tables of constraint,
 * value and expected message, run through one helper that builds an argument per row. Variable
 * names are checked separately by a free function that reports its errors through the same kind of
 * string parameter.
 */
#include "scripting/ActionArgument.h"

#include "common/XMLDocument.h"

#include <gtest/gtest.h>

namespace {

CActionArgument ArgumentOf(const char* pszDataType, const char* pszConstraints)
{
    CActionArgument argument;
    argument.m_strDataType = pszDataType;
    argument.m_strConstraints = pszConstraints;
    return argument;
}

struct SValidationRow {
    const char* pszConstraints;
    const char* pszValue;
    const char* pszError;  // null: valid
};

// The error string starts empty for each row, so a valid value must also leave it empty. The trace
// names the row, because a failure would otherwise point at the same line for the whole table.
void ExpectValidation(const char* pszDataType, const SValidationRow* pRows, size_t nRows)
{
    for (size_t n = 0; n < nRows; ++n) {
        const SValidationRow& row = pRows[n];
        SCOPED_TRACE(testing::Message() << pszDataType << " [" << row.pszConstraints << "] \"" << row.pszValue << "\"");
        CString strError;
        const bool bValid = ArgumentOf(pszDataType, row.pszConstraints).Validate(row.pszValue, strError);
        EXPECT_EQ(bValid, row.pszError == nullptr);
        EXPECT_STREQ(strError, row.pszError ? row.pszError : "");
    }
}

}  // namespace

TEST(ActionArgumentTest, ANewArgumentHasItsDefaults)
{
    const CActionArgument argument;
    EXPECT_STREQ(argument.m_strName, "arg");
    EXPECT_STREQ(argument.m_strType, "string");
    EXPECT_STREQ(argument.m_strDataType, "string");
    EXPECT_STREQ(argument.m_strConstraints, "none");
    EXPECT_TRUE(argument.m_bRequired);
}

TEST(ActionArgumentTest, ReadsEveryFieldWhateverTheOrderOfTheChildren)
{
    CXMLDocument doc("<Arguments><Arg><Required>0x</Required><Type>number</Type><Name>Count</Name>"
                     "<Default>5</Default><Description>How many</Description><Unknown/>"
                     "<EasyMode><Default>3</Default><DataType>number</DataType><Constraints>1,10</Constraints>"
                     "</EasyMode></Arg></Arguments>");
    // The document stands on Arguments with the Arg as its child, so ReadXML has to step into the
    // Arg and out again.
    ASSERT_TRUE(doc.FindNextChildElement("Arg"));
    CActionArgument argument;
    ASSERT_TRUE(argument.ReadXML(doc));
    EXPECT_STREQ(argument.m_strName, "Count");
    EXPECT_STREQ(argument.m_strDescription, "How many");
    EXPECT_STREQ(argument.m_strType, "number");
    EXPECT_STREQ(argument.m_strDefault, "5");
    EXPECT_FALSE(argument.m_bRequired);  // "0x": leading integer 0
    EXPECT_STREQ(argument.m_strEasyDefault, "3");
    EXPECT_STREQ(argument.m_strDataType, "number");
    EXPECT_STREQ(argument.m_strConstraints, "1,10");
    EXPECT_STREQ(doc.GetChildName(), "Arg");  // left again
}

TEST(ActionArgumentTest, EasyModeChildrenAreSearchedInTheirOrder)
{
    // The search inside EasyMode only moves forward. Default is looked for first and found behind
    // DataType, so the later search for DataType misses it and the initial "string" stays. That
    // miss does not spoil the next search, which still finds Constraints.
    CXMLDocument doc("<Arg><Name>A</Name><EasyMode><DataType>number</DataType><Default>3</Default>"
                     "<Constraints>1,2</Constraints></EasyMode></Arg>");
    ASSERT_TRUE(doc.FindNextElement("Arg"));
    CActionArgument argument;
    ASSERT_TRUE(argument.ReadXML(doc));  // read in place: the current element is the "Arg"
    EXPECT_STREQ(argument.m_strEasyDefault, "3");
    EXPECT_STREQ(argument.m_strDataType, "string");  // stood before "Default"
    EXPECT_STREQ(argument.m_strConstraints, "1,2");
    EXPECT_STREQ(doc.GetCurrentName(), "Arg");
}

TEST(ActionArgumentTest, AnArgWithoutNameIsRefusedAndLeftAgain)
{
    // Without a Name the read fails, yet the position must return to Arguments with the Arg as its
    // child; otherwise the following search for Other would start inside the refused element.
    CXMLDocument doc("<Arguments><Arg><Type>number</Type></Arg><Other/></Arguments>");
    ASSERT_TRUE(doc.FindNextChildElement("Arg"));
    CActionArgument argument;
    EXPECT_FALSE(argument.ReadXML(doc));
    EXPECT_STREQ(doc.GetCurrentName(), "Arguments");
    EXPECT_STREQ(doc.GetChildName(), "Arg");
    ASSERT_TRUE(doc.FindNextChildElement("Other"));
    EXPECT_FALSE(argument.ReadXML(doc));  // not an "Arg"
    EXPECT_STREQ(doc.GetCurrentName(), "Arguments");
}

TEST(ActionArgumentTest, StringLengthChecks)
{
    // A constraint needs exactly two pieces after empty ones are dropped: "1,,3" gives 1 and 3 and
    // is accepted, ",10" gives one piece and "1,2,3" three, and both are refused. Both limits are
    // inclusive, so "2,4" accepts 1234 but not 12345. The word none switches the check off in any
    // mix of case.
    const SValidationRow rows[] = {
        {"none", "", nullptr},
        {"None", "anything", nullptr},
        {"NONE", "anything", nullptr},
        {"5,*", "1234", "String must be at least 5 characters in length"},
        {"5,*", "12345", nullptr},
        {"5,*", "123456789012345678901234567890", nullptr},
        {"2,4", "1234", nullptr},
        {"2,4", "12345", "String must not exceed 4 characters in length"},
        {"2,4", "1", "String must be at least 2 characters in length"},
        {"*,3", "", nullptr},  // "*" as a minimum reads as 0
        {"*,3", "abcd", "String must not exceed 3 characters in length"},
        {"1,,3", "abc", nullptr},  // empty pieces are dropped
        {",10", "abc", "Invalid constraint specified."},
        {"10", "abc", "Invalid constraint specified."},
        {"1,2,3", "abc", "Invalid constraint specified."},
        {"", "abc", "Invalid constraint specified."},
    };
    ExpectValidation("string", rows, std::size(rows));
    ExpectValidation("multiline", rows, std::size(rows));
}

TEST(ActionArgumentTest, NumberRangeChecks)
{
    // Only texts in a numeric form are compared with the range, so an empty text, a variable such
    // as %Count% or "1.2.3" passes. The limits themselves are valid values. The lower limit keeps
    // its fraction, as 0.25 against 0.5 shows, while the upper one counts as its whole part: with
    // "0,2.5" the value 2.4 is compared with 2 and refused.
    const SValidationRow rows[] = {
        {"none", "-99999", nullptr},
        {"1,10", "", nullptr},
        {"1,10", "abc", nullptr},
        {"1,10", "%Count%", nullptr},
        {"1,10", "10", nullptr},
        {"1,10", "1", nullptr},
        {"1,10", "0.5", "Number must be greater than 1.000000."},
        {"1,10", "11", "Number must be less than 10.000000."},
        {"1,10", "-5", "Number must be greater than 1.000000."},
        {"1,10", ".5", "Number must be greater than 1.000000."},
        {"1,10", "5.", nullptr},  // no numeric form: not range-checked
        {"1,10", "1.2.3", nullptr},
        {"1,10", "5-", nullptr},
        {"1,10", "-", nullptr},
        {"0,2.5", "2.4", "Number must be less than 2.000000."},
        {"0,2.5", "2", nullptr},
        {"*,10", "-1000", nullptr},
        {"0.5,*", "1000000", nullptr},
        {"0.5,*", "0.25", "Number must be greater than 0.500000."},
        {"1", "5", "Invalid constraint specified."},
        {"1,10", "abc", nullptr},
    };
    ExpectValidation("number", rows, std::size(rows));
}

TEST(ActionArgumentTest, OtherDataTypesAreNotChecked)
{
    // The first constraint would be refused for a string or a number, but these types accept it
    // together with an empty value; the second shows that a combo may hold a text outside its
    // choices.
    const SValidationRow rows[] = {
        {"1,2,3", "", nullptr},
        {"Yes,No", "Maybe", nullptr},
    };
    for (const char* pszType : {"combo", "boolean", "file", "variable", "color"})
        ExpectValidation(pszType, rows, std::size(rows));
}

TEST(ActionArgumentTest, VariableNameChecks)
{
    constexpr const char* kPositionError =
        "Only alphanumeric characters and the following characters (. _ [ ]) are valid in variables.  "
        "The character at position %d is in error.";
    // Positions count from 1: in "ab-c" the hyphen is at index 2 and is reported as 3.
    auto positionError = [&](int nPosition) {
        CString strText;
        strText.Format(kPositionError, nPosition);
        return strText;
    };
    // An empty name is valid, which lets a result variable be left out. Dots and brackets are
    // accepted later in a name but not as its first character, where the position error names 1. A
    // leading digit has a message of its own.
    struct {
        const char* pszName;
        CString strError;
    } const rows[] = {
        {"", ""},
        {"result", ""},
        {"a.b[1]", ""},
        {"_x", ""},
        {"T\xE9l\xE9", ""},  // letters of the code page
        {"1a", "The first character in a variable cannot be numeric."},
        {"a b", positionError(2)},
        {".a", positionError(1)},
        {"[a]", positionError(1)},
        {"ab-c", positionError(3)},
        {"a%", positionError(2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CString strError;
        // The name counts as valid exactly when the row expects no message, so the return value
        // and the text cannot disagree unnoticed.
        EXPECT_EQ(CheckVariableName(row.pszName, strError), row.strError.IsEmpty());
        EXPECT_STREQ(strError, row.strError);
    }
}
