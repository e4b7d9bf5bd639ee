/*
 * Checks how one action template is read from an XML document and turned into a prototype line.
 * The document acts as a cursor: a test first moves it to an Action element, then lets the
 * template read from there. Where the cursor stands afterwards matters as much as the fields,
 * because a caller walking several actions goes on from that place.
 */
#include "scripting/ActionTemplate.h"

#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionArgument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ArgumentNames(const CActionTemplate& actionTemplate)
{
    std::vector<std::string> names;
    for (const auto* pArgument : ObjectsOf<const CActionArgument>(actionTemplate.m_Arguments))
        names.push_back(pArgument->m_strName.Str());
    return names;
}

// Sets just the three members that a prototype shows; the rest stay as constructed.
CActionArgument* NewArgument(const char* pszType, const char* pszName, const char* pszDefault)
{
    auto* pArgument = new CActionArgument;
    pArgument->m_strType = pszType;
    pArgument->m_strName = pszName;
    pArgument->m_strDefault = pszDefault;
    return pArgument;
}

}  // namespace

TEST(ActionTemplateTest, ReadsTheActionAndItsArgumentsInOrder)
{
    // The name stands behind the arguments here, so the reading must not depend on the order of
    // the child elements. The middle argument has a type but no name and is left out of the
    // result.
    CXMLDocument doc("<ActionTemplates><Action><Arguments><Arg><Name>Source</Name></Arg>"
                     "<Arg><Type>string</Type></Arg><Arg><Name>Target</Name></Arg></Arguments>"
                     "<Name>File.Copy</Name><Description>Copies a file.</Description>"
                     "<ReturnValueType>boolean</ReturnValueType></Action></ActionTemplates>");
    ASSERT_TRUE(doc.FindNextChildElement("Action"));
    CActionTemplate actionTemplate;
    ASSERT_TRUE(actionTemplate.ReadXML(doc));
    EXPECT_STREQ(actionTemplate.m_strName, "File.Copy");
    EXPECT_STREQ(actionTemplate.m_strDescription, "Copies a file.");
    EXPECT_STREQ(actionTemplate.m_strReturnValueType, "boolean");
    EXPECT_EQ(ArgumentNames(actionTemplate), (std::vector<std::string>{"Source", "Target"}));
    // The XML says nothing about being listed, so both flags must come out true by default.
    EXPECT_TRUE(actionTemplate.m_bListedInEditor);
    EXPECT_TRUE(actionTemplate.m_bListedInWizard);
    EXPECT_EQ(actionTemplate.m_nOrigin, ACTION_ORIGIN_TEMPLATE_FILE);
    // The cursor is back on the action, seen from its parent, so the next search would continue
    // with the following sibling.
    EXPECT_STREQ(doc.GetChildName(), "Action");
}

TEST(ActionTemplateTest, ReadingAgainReplacesTheArguments)
{
    CXMLDocument doc("<Action><Name>A.B</Name><Arguments><Arg><Name>X</Name></Arg></Arguments></Action>");
    ASSERT_TRUE(doc.FindNextElement("Action"));
    CActionTemplate actionTemplate;
    ASSERT_TRUE(actionTemplate.ReadXML(doc));
    // Works without moving the cursor because the first read returned it to its start. A read that
    // merely appended would give X twice.
    ASSERT_TRUE(actionTemplate.ReadXML(doc));
    EXPECT_EQ(ArgumentNames(actionTemplate), std::vector<std::string>{"X"});
}

TEST(ActionTemplateTest, AnActionWithoutNameIsRefusedAndLeftAgain)
{
    CXMLDocument doc("<ActionTemplates><Action><Description>x</Description></Action></ActionTemplates>");
    ASSERT_TRUE(doc.FindNextChildElement("Action"));
    CActionTemplate actionTemplate;
    EXPECT_FALSE(actionTemplate.ReadXML(doc));
    // The refusal must also step out of the action; otherwise the next search would look inside it
    // and miss its siblings.
    EXPECT_STREQ(doc.GetCurrentName(), "ActionTemplates");
    EXPECT_STREQ(doc.GetChildName(), "Action");
}

// A missing element means "nil", while an empty one means no type at all. The prototype then drops
// the type together with its blank: "A.B()" and not " A.B()".
TEST(ActionTemplateTest, ReturnValueTypeIsNilWhenMissingAndEmptyWhenEmpty)
{
    struct {
        const char* pszXml;
        const char* pszType;
        const char* pszPrototype;
    } const rows[] = {
        {"<Action><Name>A.B</Name></Action>", "nil", "nil A.B()"},
        {"<Action><Name>A.B</Name><ReturnValueType/></Action>", "", "A.B()"},
        {"<Action><Name>A.B</Name><ReturnValueType>string</ReturnValueType></Action>", "string", "string A.B()"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszXml);
        CXMLDocument doc(row.pszXml);
        ASSERT_TRUE(doc.FindNextElement("Action"));
        CActionTemplate actionTemplate;
        ASSERT_TRUE(actionTemplate.ReadXML(doc));
        EXPECT_STREQ(actionTemplate.m_strReturnValueType, row.pszType);
        EXPECT_STREQ(actionTemplate.GetPrototype(), row.pszPrototype);
    }
}

TEST(ActionTemplateTest, PrototypeListsTypesNamesAndDefaults)
{
    CActionTemplate actionTemplate;
    actionTemplate.m_strName = "N";
    actionTemplate.m_strReturnValueType = "number";
    // An empty default leaves out the equals sign as well, so A shows as "string A" and B as
    // "string B = default".
    actionTemplate.m_Arguments.AddTail(NewArgument("string", "A", ""));
    actionTemplate.m_Arguments.AddTail(NewArgument("string", "B", "default"));
    EXPECT_STREQ(actionTemplate.GetPrototype(), "number N(string A, string B = default)");
}
