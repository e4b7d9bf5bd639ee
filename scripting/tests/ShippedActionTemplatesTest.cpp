// The action templates the program ships in its data folder.

#include "common/TextFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionCallParser.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionTemplateManager.h"
#include "scripting/LuaSyntaxCheck.h"
#include "scripting/ScriptingNotes.h"
#include "scripting/TSYAction.h"
#include "scripting/TextEditorBuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The wizard and the edit sheet as a user leaves them: the wizard hands back the action it was given, the
// sheet keeps what it was shown.
class CWrittenAction : public IActionDialogs {
public:
    explicit CWrittenAction(const CTSYAction& action) : m_Action(action) {}
    bool NewAction(CTSYAction& action, const SActionDialogContext&) override
    {
        action.m_Name = m_Action.m_Name;
        // Appends to the lists, so the action passed in has to come with them empty, or there
        // would be more arguments than were written.
        action.m_Arguments.AddTail(&m_Action.m_Arguments);
        action.m_ReturnVariables.AddTail(&m_Action.m_ReturnVariables);
        return true;
    }
    bool EditAction(const CActionTemplate&, CTSYAction&, const SActionDialogContext&) override { return true; }

private:
    // A reference, so the action given must outlive this object.
    const CTSYAction& m_Action;
};

class ShippedActionTemplatesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the load, so that notes made while loading are caught, such as one about a
        // name defined twice.
        SetScriptingNoteSink([this](const CString& strNote) { m_notes.push_back(strNote.Str()); });
        // A failed assertion in SetUp keeps the test body from running, so the loops over
        // m_templates do not pass on a folder that failed to load.
        ASSERT_TRUE(m_manager.LoadFromFolder(TESSALY_SOURCE_DATA_DIR "/Data/Actions"));
        for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(m_manager.GetTemplates()))
            m_templates.push_back(pTemplate);
    }
    // The sink captures this fixture, so it has to go before the fixture does.
    void TearDown() override { SetScriptingNoteSink({}); }

    // Lists a template's arguments in their order, so index i matches GetArgument(i) of an action
    // made from it. The pointers still belong to the template.
    static std::vector<const CActionArgument*> Arguments(const CActionTemplate& actionTemplate)
    {
        std::vector<const CActionArgument*> arguments;
        for (const auto* pArgument : ObjectsOf<const CActionArgument>(actionTemplate.m_Arguments))
            arguments.push_back(pArgument);
        return arguments;
    }

    CActionTemplateManager m_manager;
    std::vector<const CActionTemplate*> m_templates;
    std::vector<std::string> m_notes;
};

}  // namespace

TEST_F(ShippedActionTemplatesTest, CoverEightCategoriesWithUniqueNames)
{
    std::map<std::string, int> categories;
    for (const CActionTemplate* pTemplate : m_templates) {
        const int nDot = pTemplate->m_strName.ReverseFind('.');
        // Above 0 refuses both a name without a dot, where ReverseFind gives -1, and one that
        // starts with its only dot and so has no category.
        ASSERT_GT(nDot, 0) << pTemplate->m_strName.GetString();
        ++categories[pTemplate->m_strName.Left(nDot).Str()];
    }
    EXPECT_GE(m_templates.size(), 40u);
    // The set has to match exactly, so a template in a new category needs that category added
    // here; the counts are only lower bounds, eight times five giving the 40.
    const std::set<std::string> expected = {"Dialog",   "File",   "Folder",     "INIFile",
                                            "Registry", "Screen", "SessionVar", "String"};
    std::set<std::string> found;
    for (const auto& [strCategory, nCount] : categories) {
        found.insert(strCategory);
        EXPECT_GE(nCount, 5) << strCategory;
    }
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(m_notes.empty());  // no name is defined twice
}

TEST_F(ShippedActionTemplatesTest, EveryActionAndArgumentIsDescribed)
{
    for (const CActionTemplate* pTemplate : m_templates) {
        SCOPED_TRACE(pTemplate->m_strName.GetString());
        EXPECT_FALSE(pTemplate->m_strDescription.IsEmpty());
        for (const CActionArgument* pArgument : Arguments(*pTemplate)) {
            SCOPED_TRACE(pArgument->m_strName.GetString());
            EXPECT_FALSE(pArgument->m_strDescription.IsEmpty());
            EXPECT_NE(pArgument->m_strName, "arg");
        }
    }
}

TEST_F(ShippedActionTemplatesTest, ConstraintsAreValidAndTheNewActionValuesPassThem)
{
    for (const CActionTemplate* pTemplate : m_templates) {
        for (const CActionArgument* pArgument : Arguments(*pTemplate)) {
            SCOPED_TRACE(pTemplate->m_strName + " " + pArgument->m_strName);
            // A combo's constraints are a comma-separated list of choices: there must be a comma,
            // and the starting value must occur in the text. Validate is not called for these.
            if (pArgument->m_strDataType == "combo") {
                EXPECT_GE(pArgument->m_strConstraints.Find(','), 0);
                EXPECT_GE(pArgument->m_strConstraints.Find(pArgument->m_strEasyDefault), 0);
                continue;
            }
            CString strError;
            EXPECT_TRUE(pArgument->Validate(pArgument->m_strEasyDefault, strError)) << strError.GetString();
        }
    }
}

TEST_F(ShippedActionTemplatesTest, ANewActionsCallTextIsValidLua)
{
    for (const CActionTemplate* pTemplate : m_templates) {
        SCOPED_TRACE(pTemplate->m_strName.GetString());
        CString strCall = pTemplate->m_strName + "(";
        // An empty default is written as nil, since nothing between two commas is not valid Lua.
        // The separator after the last argument is trimmed below: "F(1, nil, " becomes "F(1, nil"
        // and then "F(1, nil);".
        for (const CActionArgument* pArgument : Arguments(*pTemplate))
            strCall += (pArgument->m_strEasyDefault.IsEmpty() ? CString("nil") : pArgument->m_strEasyDefault) + ", ";
        strCall.TrimRight(", ");
        strCall += ");";
        if (pTemplate->m_strReturnValueType != "nil")
            strCall = "result = " + strCall;
        SLuaSyntaxError error;
        EXPECT_TRUE(CheckLuaSyntax(strCall, kSyntaxCheckChunkName, error)) << strCall.GetString() << "\n"
                                                                           << error.strMessage.GetString();
    }
}

// Every shipped action written by the wizard, with its starting values and with values that need escaping,
// reads back from the inserted line as the same action, arguments and result; edited without change, it
// still does, its empty strings written as "".
TEST_F(ShippedActionTemplatesTest, EveryActionInsertedOrEditedParsesBackToTheSameCall)
{
    const CActionCallParser parser(&m_manager.GetTemplates());
    // A quoted Lua string holding what could mislead the parser: a backslash, a quote, a comma,
    // parentheses and a line break. Escaped, it still fits on one line.
    const CString strAwkward = "\"" + EscapeLuaString("C:\\a\"b, (c)\r\n") + "\"";
    for (const CActionTemplate* pTemplate : m_templates) {
        for (bool bAwkward : {false, true}) {
            SCOPED_TRACE(pTemplate->m_strName + (bAwkward ? " with escaped values" : " with its defaults"));
            CTSYAction written;
            written.InitFromTemplate(pTemplate);
            if (bAwkward)
                for (POSITION pos = written.m_Arguments.GetHeadPosition(); pos;)
                    written.m_Arguments.GetNext(pos) = strAwkward;
            CWrittenAction dialogs(written);
            CTextEditorBuffer buffer("-- first\r\n");
            buffer.SetCaret(1, 0);
            ASSERT_TRUE(parser.NewActionWizard(buffer, dialogs, {}));
            const CString strLine = buffer.GetLineText(1);
            EXPECT_EQ(strLine, written.GetLuaCallText() + ";");

            // The name need not be at column 0, as a call with a result has its variable in front.
            buffer.SetCaret(1, strLine.Find(pTemplate->m_strName));
            CTSYAction read;
            ASSERT_EQ(parser.ParseActionAtCaret(buffer, &read).m_strName, pTemplate->m_strName) << strLine.GetString();
            EXPECT_EQ(read.GetReturnVariable(0), written.GetReturnVariable(0));
            const std::vector<const CActionArgument*> arguments = Arguments(*pTemplate);
            for (int i = 0; i < static_cast<int>(arguments.size()); ++i)
                EXPECT_EQ(read.GetArgument(i), written.GetArgument(i)) << i;

            // The dialog changes nothing, so the line is rewritten from what was read. The typed
            // call text expected below needs the template, whose argument types decide how an
            // empty value is written.
            ASSERT_TRUE(parser.EditAction(buffer, dialogs, {}));
            CTSYAction edited;
            ASSERT_EQ(parser.ParseActionAtCaret(buffer, &edited).m_strName, pTemplate->m_strName);
            EXPECT_EQ(buffer.GetLineText(1), read.GetTypedLuaCallText(pTemplate) + ";");
            for (int i = 0; i < static_cast<int>(arguments.size()); ++i) {
                // An empty string argument comes back as two quote characters, while an empty
                // argument of another type stays empty. With the escaped values no argument is
                // empty.
                const bool bEmptyString = written.GetArgument(i).IsEmpty() && arguments[i]->m_strType == "string";
                EXPECT_EQ(edited.GetArgument(i), bEmptyString ? CString("\"\"") : written.GetArgument(i)) << i;
            }
        }
    }
}
