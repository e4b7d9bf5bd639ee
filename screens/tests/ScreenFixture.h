#pragma once
// A screen with one default message table made current, a fake document and a fake canvas, for the
// control and screen tests.

#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screens/TSYScreenBase.h"
#include "screens/tests/FakeCanvas.h"
#include "screens/tests/FakeScreenDocument.h"

#include "common/VLEvent.h"
#include "platform/mfc/ByteArray.h"
#include "platform/mfc/ObjectsOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A screen whose event hook records what it would run.
class CRecordingScreen : public CTSYScreenBase {
public:
    struct SRun {
        std::string strScript;
        std::string strTitle;
        std::string strText;
    };
    void RunEventScript(const CString& strScript, const CString& strTitle, const CString& strText) override
    {
        m_Runs.push_back({static_cast<const char*>(strScript), static_cast<const char*>(strTitle),
                          static_cast<const char*>(strText)});
    }
    std::vector<SRun> m_Runs;
};

/// The names of the screen's events in list order.
inline std::vector<std::string> EventNames(const CTSYScreenBase& screen)
{
    std::vector<std::string> names;
    for (auto* pEvent : ObjectsOf<CVLEvent>(screen.m_Events))
        names.emplace_back(static_cast<const char*>(pEvent->m_Name));
    return names;
}

/// A new table of a language (primary id, default flag), not yet owned by anyone.
inline CTSYLanguageFile* MakeTable(int nPrimary, BOOL bDefault)
{
    auto* pTable = new CTSYLanguageFile;
    pTable->m_Language.m_Primary = nPrimary;
    pTable->m_Language.m_Default = bDefault;
    return pTable;
}

/// The text of the first message with that id in the table; "<missing>" when there is none.
inline std::string TableText(const CTSYLanguageFile& table, const char* pszID)
{
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(table.m_Messages)) {
        if (pMessage->m_ID == pszID)
            return static_cast<const char*>(pMessage->m_Text);
    }
    return "<missing>";
}

inline int CountMessages(const CTSYLanguageFile& table, const char* pszID)
{
    int nCount = 0;
    for (const auto* pMessageID : ObjectsOf<const CTSYMessageID>(table.m_Messages))
        nCount += pMessageID->m_ID == pszID;
    return nCount;
}

template <typename TScreen = CRecordingScreen>
class ScreenFixtureT : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pTable = MakeTable(9, TRUE);
        m_Screen.GetLanguageFiles().AddTail(m_pTable);
        m_Screen.GetLanguageManager().SetLanguageFiles(&m_Screen.GetLanguageFiles());
        m_Screen.GetLanguageManager().SelectLanguage(9, CByteArray());
        m_Document.m_Variables["%ProductName%"] = "Widget";
    }

    void SetText(const char* pszID, const char* pszText) { CTSYScreenBase::SetTableMessage(*m_pTable, pszID, pszText); }
    std::string Text(const char* pszID) const { return TableText(*m_pTable, pszID); }
    /// Lays the screen out at (0, 0, 500, 400) on the canvas.
    void LayOut() { m_Screen.Layout(&m_Canvas, FALSE, CRect(0, 0, 500, 400), CPoint(0, 0)); }

    CFakeScreenDocument m_Document;
    CFakeCanvas m_Canvas;
    TScreen m_Screen;
    CTSYLanguageFile* m_pTable = nullptr;  // owned by the screen
};

using ScreenFixture = ScreenFixtureT<>;
