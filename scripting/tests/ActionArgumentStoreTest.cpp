/*
 * Checks that edited row values reach an action only when all of them are valid. The fixture
 * builds a template with three arguments and an action with three matching texts, while a map
 * plays the grid and supplies values by caption. The tests fill the map, call StoreValues and then
 * look at the argument list, the generated Lua call or the collected error text. The caption
 * ResultVariable carries the name of the result, beside the captions that come from argument
 * names.
 */
#include "scripting/ActionArgumentStore.h"

#include "platform/tests/StringListTools.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class CFakeRows : public IActionArgumentRows {
public:
    bool FindRowValue(const CString& strCaption, CString& strValue) const override
    {
        // A missing caption returns false and leaves strValue untouched. That differs from a row
        // holding an empty text: a missing row keeps the old argument, an empty one is validated
        // as an empty value.
        const auto it = m_Values.find(strCaption.Str());
        if (it == m_Values.end())
            return false;
        strValue = CString(it->second);
        return true;
    }
    std::map<std::string, std::string> m_Values;
};

void AddArgument(CActionTemplate& actionTemplate, const char* pszName, const char* pszDataType,
                 const char* pszConstraints = "none")
{
    auto* pArgument = new CActionArgument;
    pArgument->m_strName = pszName;
    pArgument->m_strDataType = pszDataType;
    pArgument->m_strConstraints = pszConstraints;
    actionTemplate.m_Arguments.AddTail(pArgument);
}

class ActionArgumentStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Template.m_strName = "Screen.SetColor";
        m_Template.m_strReturnValueType = "boolean";
        AddArgument(m_Template, "Control", "string", "1,*");
        AddArgument(m_Template, "Color", "color");
        AddArgument(m_Template, "Size", "number", "1,10");
        m_Action.m_Name = m_Template.m_strName;
        // The texts follow the template's order because arguments are matched by position; index 1
        // is the colour.
        for (const char* pszArg : {"\"old\"", "RGB(1, 2, 3)", "5"})
            m_Action.m_Arguments.AddTail(pszArg);
    }

    CActionTemplate m_Template;
    CTSYAction m_Action;
    CFakeRows m_Rows;
};

}  // namespace

TEST_F(ActionArgumentStoreTest, AColourArgumentKeepsItsPlace)
{
    // Color has no row here, so its old text must survive at index 1 between two replaced
    // neighbours.
    m_Rows.m_Values = {{"Control", "\"Button1\""}, {"Size", "7"}, {"ResultVariable", "ok"}};
    CString strError;
    ASSERT_TRUE(CActionArgumentStore::StoreValues(m_Template, m_Rows, m_Action, strError));
    EXPECT_EQ(ListStrings(m_Action.m_Arguments), (std::vector<std::string>{"\"Button1\"", "RGB(1, 2, 3)", "7"}));
    EXPECT_EQ(m_Action.GetLuaCallText(), "ok = Screen.SetColor(\"Button1\", RGB(1, 2, 3), 7)");
}

TEST_F(ActionArgumentStoreTest, EveryInvalidArgumentIsReportedAndNothingIsStored)
{
    // All three values fail: the empty text is shorter than 1, 70 is above 10, and 1x starts with
    // a digit. The later messages are searched with a leading line break because the errors are
    // joined into one string.
    m_Rows.m_Values = {{"Control", ""}, {"Size", "70"}, {"ResultVariable", "1x"}};
    CString strError;
    EXPECT_FALSE(CActionArgumentStore::StoreValues(m_Template, m_Rows, m_Action, strError));
    EXPECT_NE(strError.Find("Control: String must be at least 1"), -1) << strError.Str();
    EXPECT_NE(strError.Find("\r\nSize: Number must be less than"), -1) << strError.Str();
    EXPECT_NE(strError.Find("\r\nResultVariable: The first character"), -1) << strError.Str();
    EXPECT_EQ(ListStrings(m_Action.m_Arguments), (std::vector<std::string>{"\"old\"", "RGB(1, 2, 3)", "5"}));
    EXPECT_TRUE(m_Action.m_ReturnVariables.IsEmpty());
}

TEST_F(ActionArgumentStoreTest, WithoutRowsTheArgumentsStayAndAnEmptyResultIsValid)
{
    // This fourth text lies beyond the template's three arguments and must not be dropped.
    m_Action.m_Arguments.AddTail("extra");
    m_Rows.m_Values = {{"ResultVariable", ""}};
    CString strError;
    ASSERT_TRUE(CActionArgumentStore::StoreValues(m_Template, m_Rows, m_Action, strError));
    EXPECT_EQ(m_Action.m_Arguments.GetCount(), 4);
    EXPECT_EQ(m_Action.GetLuaCallText(), "Screen.SetColor(\"old\", RGB(1, 2, 3), 5, extra)");
}
