/*
 * Checks how an action turns into Lua call text, how it takes its starting values from a template,
 * and how it passes through its XML and binary forms. The tests fill the action's public lists and
 * fields directly and compare the text that comes out, so the call text also serves to check
 * copied and parsed actions. Templates are built in memory through AddArgument.
 */
#include "scripting/TSYAction.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/tests/StringListTools.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void AddArgument(CActionTemplate& tmpl, const char* pszType, const char* pszEasyDefault)
{
    // Made on the heap, since the template's list is given the pointer and reads it after this
    // helper has returned.
    auto* pArgument = new CActionArgument;
    pArgument->m_strType = pszType;
    pArgument->m_strEasyDefault = pszEasyDefault;
    tmpl.m_Arguments.AddTail(pArgument);
}

}  // namespace

TEST(TSYActionTest, CallTextJoinsResultsAndArgumentsAsLuaDoes)
{
    // Empty arguments at the end are dropped, but one before a filled argument keeps its place:
    // {"1", "", ""} gives Name(1), {"", "2"} gives Name(, 2). Empty results are skipped wherever
    // they stand. "Script" yields its first argument as the whole text, without results.
    struct {
        const char* pszName;
        std::vector<const char*> args;
        std::vector<const char*> results;
        const char* pszCall;
    } const rows[] = {
        {"-- None --", {"1"}, {"r"}, ""},
        {"Name", {"1", "x"}, {"result"}, "result = Name(1, x)"},
        {"Name", {}, {}, "Name()"},
        {"Name", {"1", "", ""}, {}, "Name(1)"},
        {"Name", {"", "2"}, {}, "Name(, 2)"},
        {"Name", {}, {"a", "", "b"}, "a,b = Name()"},
        {"Name", {}, {"", ""}, "Name()"},
        {"Script", {"if x then y() end"}, {"r"}, "if x then y() end"},
        {"Script", {}, {}, ""},
    };
    for (const auto& row : rows) {
        // Names the failing row by its expected text; "" and "Name()" each stand for two rows.
        SCOPED_TRACE(row.pszCall);
        CTSYAction action;
        action.m_Name = row.pszName;
        SetListItems(action.m_Arguments, row.args);
        SetListItems(action.m_ReturnVariables, row.results);
        EXPECT_EQ(action.GetLuaCallText(), row.pszCall);
        // Without a template the typed text has no types to go by and must equal the plain one.
        EXPECT_EQ(action.GetTypedLuaCallText(nullptr), row.pszCall);
    }
}

TEST(TSYActionTest, TypedCallTextFollowsTheTemplate)
{
    CActionTemplate tmpl;
    tmpl.m_strName = "File.Copy";
    AddArgument(tmpl, "string", "");
    AddArgument(tmpl, "number", "");
    CTSYAction action;
    action.m_Name = "File.Copy";
    // The template's types decide what an empty value becomes: the string is written as "", while
    // the number, missing here, is dropped from the end.
    SetListItems(action.m_Arguments, {""});
    EXPECT_EQ(action.GetTypedLuaCallText(&tmpl), "File.Copy(\"\")");
    EXPECT_EQ(action.GetLuaCallText(), "File.Copy()");
    // The third value lies beyond the template's two arguments and is left out; the empty number
    // before it then ends the list and goes too.
    SetListItems(action.m_Arguments, {"a", "", "extra"});
    EXPECT_EQ(action.GetTypedLuaCallText(&tmpl), "File.Copy(a)");
}

TEST(TSYActionTest, InitFromTemplateTakesTheStartingValues)
{
    CActionTemplate tmpl;
    tmpl.m_strName = "Dialog.Message";
    AddArgument(tmpl, "string", "\"Title\"");
    AddArgument(tmpl, "number", "0");
    CTSYAction action;
    SetListItems(action.m_Arguments, {"old"});
    action.InitFromTemplate(&tmpl);
    EXPECT_EQ(action.m_Name, "Dialog.Message");
    EXPECT_EQ(action.GetArgument(0), "\"Title\"");
    EXPECT_EQ(action.GetArgument(1), "0");
    // Reading past the last argument gives an empty text, which also shows that "old" was replaced
    // and not kept behind the new values.
    EXPECT_EQ(action.GetArgument(2), "");
    EXPECT_EQ(action.GetReturnVariable(0), "result");  // "nil" is a return type too

    tmpl.m_strReturnValueType.Empty();
    action.InitFromTemplate(&tmpl);
    EXPECT_TRUE(action.m_ReturnVariables.IsEmpty());

    CActionTemplate none;
    none.m_strName = "-- None --";
    // The argument is there to show that the "-- None --" name wins over what the template lists.
    AddArgument(none, "string", "x");
    action.InitFromTemplate(&none);
    EXPECT_TRUE(action.m_Arguments.IsEmpty());
    action.InitFromTemplate(nullptr);
    EXPECT_EQ(action.m_Name, "-- None --");
}

TEST(TSYActionTest, XmlAndBinaryFormsKeepConditionAndErrorMode)
{
    CTSYAction source;
    source.m_Name = "File.Delete";
    SetListItems(source.m_Arguments, {"\"a.txt\"", ""});
    SetListItems(source.m_ReturnVariables, {"ok"});
    source.m_Cond = "x > 1";
    source.m_ErrMode = 2;

    CTSYAction viaXml;
    ASSERT_TRUE(XmlRoundTrip(source, viaXml, "TSYAction"));
    CTSYAction viaBinary;
    ASSERT_TRUE(BinaryCopy(source, viaBinary));
    for (const CTSYAction* pCopy : {&viaXml, &viaBinary}) {
        EXPECT_EQ(pCopy->m_Cond, "x > 1");
        EXPECT_EQ(pCopy->m_ErrMode, 2);
        EXPECT_EQ(pCopy->GetLuaCallText(), "ok = File.Delete(\"a.txt\")");
        // The call text drops the empty second argument, so the count is what proves that both
        // forms kept it.
        EXPECT_EQ(pCopy->m_Arguments.GetCount(), 2);
    }
}

TEST(TSYActionTest, ReaderNeedsANameAndAcceptsTheCurrentElement)
{
    auto pNoName = ParseUnderRoot("<TSYAction><Cond>c</Cond></TSYAction>");
    ASSERT_TRUE(pNoName->FindNextChildElement("TSYAction"));
    CTSYAction action;
    EXPECT_FALSE(action.ReadXML(*pNoName));
    // A failed read must also leave the document back at the parent, so that the caller can go on
    // from there.
    EXPECT_EQ(pNoName->GetCurrentName(), "Root");

    auto pNoArgs = ParseUnderRoot("<TSYAction><Name>N</Name></TSYAction>");
    ASSERT_TRUE(pNoArgs->FindNextChildElement("TSYAction"));
    ASSERT_TRUE(action.ReadXML(*pNoArgs));
    EXPECT_TRUE(action.m_Arguments.IsEmpty());
    EXPECT_EQ(action.GetLuaCallText(), "N()");

    CXMLDocument inside("<TSYAction><Name>M</Name><Arguments><Arg>1</Arg></Arguments></TSYAction>");
    // Here the document stands on the action element itself, not on its parent as in the cases
    // above.
    ASSERT_TRUE(inside.FindNextElement("TSYAction"));
    ASSERT_TRUE(action.ReadXML(inside));
    EXPECT_EQ(action.GetLuaCallText(), "M(1)");

    auto pOther = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(action.ReadXML(*pOther));
}
