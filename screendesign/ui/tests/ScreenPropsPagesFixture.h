#pragma once
// The sample project for the Screen Properties sheet's page tests: its screens found by name, screens of
// the kinds it lacks added in English and German, the sheet shown for a screen and worked by an answer,
// the language selector of a page worked as the author works it.

#include "document/ui/LanguageSelectorComboBox.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "project/TSYMessageID.h"
#include "screendesign/ui/ScreenPropertiesDisplayer.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "screens/ScreenFactory.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>

class CScreenPropsPagesFixture : public CScreenEditorFixture {
protected:
    CTSYScreenBase* FindScreen(const char* pszName)
    {
        for (const CObList* pList :
             {&Doc().m_Parts.m_BeforeScreens, &Doc().m_Parts.m_DuringScreens.m_Screens, &Doc().m_Parts.m_AfterScreens})
            for (auto* pScreen : ObjectsOf<CTSYScreenBase>(*pList)) {
                if (pScreen->m_Name == pszName)
                    return pScreen;
            }
        return nullptr;
    }

    /// A new screen of the kind, with its default texts in every project language, before installing.
    CTSYScreenBase* AddScreen(int nKind, const char* pszName)
    {
        CTSYScreenBase* pScreen = CreateScreenByType(static_cast<UINT>(nKind));
        pScreen->m_Name = pszName;
        pScreen->SyncLanguages(Doc().m_Parts.m_Languages);
        for (auto* pTable : ObjectsOf<CTSYLanguageFile>(pScreen->GetLanguageFiles()))
            pScreen->SetDefaultMessages(*pTable);
        Doc().m_Parts.m_BeforeScreens.AddTail(pScreen);
        return pScreen;
    }

    /// Shows the sheet for the screen; the answer works the sheet and closes it.
    int Show(CTSYScreenBase* pScreen, std::function<void(CScreenPropsPropertySheet&)> answer,
             const CStringList* pStageNames = nullptr)
    {
        AnswerModal<CScreenPropsPropertySheet>(std::move(answer));
        CScreenPropertiesDisplayer displayer(Doc(), m_Host);
        if (pStageNames)
            displayer.m_StageNames.AddTail(pStageNames);
        return displayer.Show(pScreen, m_pFrame);
    }

    template <typename T>
    static T* Page(CScreenPropsPropertySheet& sheet, size_t nIndex)
    {
        return dynamic_cast<T*>(sheet.GetBookCtrl()->GetPage(nIndex));
    }
    /// Turns to the page as a click on its tab does.
    static void TurnTo(CScreenPropsPropertySheet& sheet, size_t nIndex)
    {
        sheet.GetBookCtrl()->ChangeSelection(nIndex);
        wxBookCtrlEvent changed(wxEVT_BOOKCTRL_PAGE_CHANGED, sheet.GetBookCtrl()->GetId(), static_cast<int>(nIndex));
        changed.SetEventObject(sheet.GetBookCtrl());
        sheet.GetBookCtrl()->ProcessWindowEvent(changed);
    }

    /// The author opens the page's language list and chooses the language.
    static void ChooseLanguage(wxWindow& page, int nPrimary)
    {
        auto* pSelector = dynamic_cast<CLanguageSelectorComboBox*>(page.FindWindow(1276));
        ASSERT_NE(pSelector, nullptr);
        wxCommandEvent dropDown(wxEVT_COMBOBOX_DROPDOWN, pSelector->GetId());
        dropDown.SetEventObject(pSelector);
        pSelector->ProcessWindowEvent(dropDown);
        pSelector->SelectLanguageById(nPrimary, CByteArray());
        wxCommandEvent chosen(wxEVT_COMBOBOX, pSelector->GetId());
        chosen.SetEventObject(pSelector);
        pSelector->ProcessWindowEvent(chosen);
    }

    static wxTextCtrl* Text(wxWindow& page, int nId) { return dynamic_cast<wxTextCtrl*>(page.FindWindow(nId)); }
    static void Type(wxWindow& page, int nId, const char* pszText)
    {
        wxTextCtrl* pText = Text(page, nId);
        ASSERT_NE(pText, nullptr) << nId;
        pText->ChangeValue(pszText);
    }
    /// A click on a check box or radio button, which takes the new state first.
    static void Click(wxWindow& page, int nId, bool bChecked = true)
    {
        wxWindow* pWindow = page.FindWindow(nId);
        ASSERT_NE(pWindow, nullptr) << nId;
        wxEventType type = wxEVT_CHECKBOX;
        if (auto* pCheck = dynamic_cast<wxCheckBox*>(pWindow)) {
            pCheck->SetValue(bChecked);
        } else if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWindow)) {
            pRadio->SetValue(true);
            type = wxEVT_RADIOBUTTON;
        }
        wxCommandEvent click(type, nId);
        click.SetEventObject(pWindow);
        click.SetInt(bChecked ? 1 : 0);
        pWindow->ProcessWindowEvent(click);
    }
    static bool IsEnabled(wxWindow& page, int nId)
    {
        wxWindow* pWindow = page.FindWindow(nId);
        return pWindow && pWindow->IsThisEnabled();
    }

    /// The text of the id in the screen's table of that language; "<missing>" when it lacks it.
    static std::string TableTextOf(CTSYScreenBase& screen, int nPrimary, const char* pszID)
    {
        CTSYLanguageFile* pTable = screen.GetLanguageManager().FindLanguageFile(nPrimary, CByteArray());
        if (!pTable)
            return "<no table>";
        for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(pTable->m_Messages)) {
            if (pMessage->m_ID == pszID)
                return static_cast<const char*>(pMessage->m_Text);
        }
        return "<missing>";
    }

    CTestScriptHost m_Host;
};
