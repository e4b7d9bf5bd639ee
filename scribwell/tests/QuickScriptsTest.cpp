#include "scribwell/QuickScripts.h"

#include "scribwell/tests/ScriptWindowFixture.h"
#include "scripting/CodeTemplate.h"

namespace {

class QuickScriptsTest : public ScriptWindowFixture {
protected:
    QuickScriptsTest()
    {
        Add("Header", false, "-- Header", "");
        Add("Guard", true, "if x then", "end");
        Add("Loop", true, "for i = 1, 3 do\r\n  -- each", "end");
        CQuickScripts::NumberItems(m_QuickScripts);
        m_Commands.SetCodeTemplates(&m_QuickScripts);
    }
    ~QuickScriptsTest() override
    {
        while (!m_QuickScripts.IsEmpty())
            delete m_QuickScripts.RemoveHead();
    }
    void Add(const char* pszName, bool bWrap, const char* pszTop, const char* pszBottom)
    {
        auto* pTemplate = new CCodeTemplate;
        pTemplate->m_strName = pszName;
        pTemplate->m_bWrap = bWrap;
        pTemplate->m_strTop = pszTop;
        pTemplate->m_strBottom = pszBottom;
        m_QuickScripts.AddTail(pTemplate);
    }

    CObList m_QuickScripts;
};

TEST_F(QuickScriptsTest, TheMenuNumbersTheTemplatesByPosition)
{
    static_cast<CCodeTemplate*>(m_QuickScripts.GetHead())->m_nCommandId = 7;
    const std::vector<SQuickScriptItem> items = CQuickScripts::NumberItems(m_QuickScripts);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].nId, 20000);
    EXPECT_EQ(items[2].nId, 20002);
    EXPECT_EQ(items[1].strCaption, "Guard");
    EXPECT_EQ(static_cast<CCodeTemplate*>(m_QuickScripts.GetHead())->m_nCommandId, 20000);
}

TEST_F(QuickScriptsTest, InsertionGoesToTheStartOfTheCaretLineAndLeavesTheCaretThere)
{
    struct SCase {
        int nId;
        SEditorPosition selStart;
        SEditorPosition selEnd;
        const char* pszResult;
        SEditorPosition caret;
    };
    const CString strText = "a = 1\r\nb = 2\r\nc = 3";
    const SCase cases[] = {
        // a plain template, whatever the caret's column
        {20000, {1, 3}, {1, 3}, "a = 1\r\n-- Header\r\nb = 2\r\nc = 3", {1, 0}},
        // a wrap template with nothing selected: both parts above the caret's line
        {20001, {1, 2}, {1, 2}, "a = 1\r\nif x then\r\nend\r\nb = 2\r\nc = 3", {1, 0}},
        // a wrap template around the selected lines: the bottom after the selection's last line
        {20001, {0, 2}, {1, 3}, "if x then\r\na = 1\r\nb = 2\r\nend\r\nc = 3", {0, 0}},
        // a top of two lines moves the bottom's line down by two
        {20002, {1, 0}, {2, 1}, "a = 1\r\nfor i = 1, 3 do\r\n  -- each\r\nb = 2\r\nc = 3\r\nend", {1, 0}},
        // a selection made upwards counts the same
        {20001, {2, 1}, {1, 4}, "a = 1\r\nif x then\r\nb = 2\r\nc = 3\r\nend", {1, 0}},
    };
    for (const SCase& c : cases) {
        m_Control.SetAllText(strText);
        m_Control.SetSelection(c.selStart, c.selEnd);
        ASSERT_TRUE(m_Commands.RunCommand(c.nId));
        EXPECT_EQ(m_Control.GetAllText(), c.pszResult) << c.nId;
        EXPECT_EQ(Caret(), c.caret) << c.nId;
    }
}

TEST_F(QuickScriptsTest, AnUnknownIdAndLaterListChangesReachNothing)
{
    SetText("x", 0, 0);
    EXPECT_TRUE(m_Commands.RunCommand(20003));
    static_cast<CCodeTemplate*>(m_QuickScripts.GetHead())->m_strTop = "-- Changed";
    m_Commands.RunCommand(20000);
    EXPECT_EQ(m_Control.GetAllText(), "-- Header\r\nx");
    EXPECT_FALSE(m_Commands.RunCommand(20501));
}

}  // namespace
