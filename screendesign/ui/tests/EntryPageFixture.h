#pragma once
// The sample project opened with a new screen of a list kind added before installing, with English and
// German tables, and the Screen Properties sheet shown for it with the test's answer working it; the check of a
// page's list control and its columns.

#include "files/ui/tests/SampleProjectFixture.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYMessageID.h"
#include "screendesign/ui/ScreenPropertiesDisplayer.h"
#include "screendesign/ui/ScreenPropsEntryList.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screens/TSYScreenBase.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"

#include <wx/bookctrl.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

template <typename TScreen>
class CEntryPageFixture : public CSampleProjectFixture {
protected:
    static constexpr int kEnglish = 9;
    static constexpr int kGerman = 7;

    explicit CEntryPageFixture(const char* pszName)
    {
        OpenSample();
        m_pScreen = new TScreen;
        m_pScreen->m_Name = pszName;
        m_pScreen->SyncLanguages(Doc().m_Parts.m_Languages);
        for (auto* pTable : ObjectsOf<CTSYLanguageFile>(m_pScreen->GetLanguageFiles()))
            m_pScreen->SetDefaultMessages(*pTable);
        Doc().m_Parts.m_BeforeScreens.AddTail(m_pScreen);
        SelectProjectLanguage(kEnglish);
    }

    void SelectProjectLanguage(int nPrimary)
    {
        for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(Doc().m_Parts.m_Languages)) {
            if (pLanguage->m_Primary == nPrimary)
                Doc().m_CurrentLanguage = *pLanguage;
        }
    }
    /// The text of the id in the screen's table of that language; "<none>" without the message.
    std::string Text(CTSYScreenBase& screen, int nPrimary, const char* pszID) const
    {
        const CTSYLanguageFile* pTable = screen.GetLanguageManager().FindLanguageFile(nPrimary, CByteArray());
        const CTSYMessageID* pMessage = pTable ? pTable->FindMessage(pszID) : nullptr;
        return pMessage ? static_cast<const char*>(pMessage->m_Text) : "<none>";
    }

    /// Shows the sheet for the screen; the answer works its settings page and closes it.
    template <typename TPage>
    int ShowSheet(std::function<void(CScreenPropsPropertySheet&, TPage&)> answer)
    {
        AnswerModal<CScreenPropsPropertySheet>([answer](CScreenPropsPropertySheet& sheet) {
            auto* pPage = dynamic_cast<TPage*>(sheet.GetBookCtrl()->GetPage(0));
            if (!pPage) {
                ADD_FAILURE() << "the settings page is not the kind's";
                sheet.EndModal(wxID_CANCEL);
                return;
            }
            answer(sheet, *pPage);
        });
        CScreenPropertiesDisplayer displayer(Doc(), m_Host);
        return displayer.Show(m_pScreen, m_pFrame);
    }

    /// The screen of that name among those before installing, after a reopen.
    TScreen* FindScreen(const char* pszName)
    {
        for (auto* pObject : ObjectsOf<CObject>(Doc().m_Parts.m_BeforeScreens))
            if (auto* pScreen = dynamic_cast<TScreen*>(pObject))
                if (pScreen->m_Name == pszName)
                    return pScreen;
        return nullptr;
    }

    TScreen* m_pScreen = nullptr;  // the document's
    CTestScriptHost m_Host;
};

/// The page's list is its kind's control, with these column headers.
template <typename TList>
void ExpectList(const CScreenPropsEntryList& page, const std::vector<std::string>& headers)
{
    const auto* pList = dynamic_cast<const TList*>(page.GetList());
    ASSERT_NE(pList, nullptr);
    std::vector<std::string> shown;
    for (int nColumn = 0; nColumn < static_cast<int>(pList->GetColumnCount()); ++nColumn) {
        const wxString strTitle = pList->GetColumnTitle(nColumn);
        shown.push_back(strTitle.ToStdString());
        EXPECT_GE(pList->GetColumnWidth(nColumn), pList->GetTextExtent(strTitle).GetWidth()) << shown.back();
    }
    EXPECT_EQ(shown, headers);
}
