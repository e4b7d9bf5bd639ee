#include "screendesign/ui/ScreenPropertiesDisplayer.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "screendesign/MemoryBackup.h"
#include "screendesign/ui/ScreenPropsCustom.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "scripting/ui/ScriptMultiTabsPage.h"

#include <wx/bookctrl.h>

#include <memory>

namespace {

struct SKindTopic {
    int nKind;
    const char* pszActionsHelp;
};

constexpr SKindTopic kActionsHelp[] = {
    {100, "STATIC_TEXT_ACTIONS"},
    {105, "SCROLLING_TEXT_ACTIONS"},
    {110, "SELECT_INSTALL_FOLDER_ACTIONS"},
    {115, "SELECT_SHORTCUT_FOLDER_ACTIONS"},
    {120, "EDIT_FIELD_ACTIONS"},
    {125, "LICENSE_AGREEMENT_ACTIONS"},
    {130, "PROGRESS_BARS_ACTIONS"},
    {135, "RADIO_BUTTONS_ACTIONS"},
    {140, "COMBO_BOXES_ACTIONS"},
    {145, "SELECT_PACKAGES_ACTIONS"},
    {150, "CHECK_BOXES_ACTIONS"},
    {155, "SCROLLING_TEXT_PROGRESS_ACTIONS"},
    {160, "LIST_BOX_ACTIONS"},
    {165, "BUTTONS_ACTIONS"},
    {170, "CUSTOM_ACTIONS"},
};

CActionObjectList MakeObjectList(CTSYScreenBase& screen)
{
    screen.BuildConstantList();
    CActionObjectList objects;
    for (POSITION pos = screen.GetConstantList().GetHeadPosition(); pos;) {
        const auto* pConstant = static_cast<const CScreenCtrlConstant*>(screen.GetConstantList().GetNext(pos));
        objects.push_back({pConstant->m_strTypeName, pConstant->m_strName});
    }
    return objects;
}

}  // namespace

CScreenPropertiesDisplayer::CScreenPropertiesDisplayer(CDesignDoc& doc, IScriptEditorHost& host)
    : m_Doc(doc),
      m_Host(host)
{}

CScreenPropertiesDisplayer::~CScreenPropertiesDisplayer()
{
    m_StageNames.RemoveAll();
}

const char* CScreenPropertiesDisplayer::GetActionsHelpTopic(int nScreenKind)
{
    for (const SKindTopic& entry : kActionsHelp)
        if (entry.nKind == nScreenKind)
            return entry.pszActionsHelp;
    return kOtherKindActionsHelp;
}

CVLResizePropPage* CScreenPropertiesDisplayer::CreateSettingsPage(wxWindow* pBook)
{
    if (auto* pCustom = dynamic_cast<CTSYScreenCustom*>(m_pScreen))
        return new CScreenPropsCustom(pBook, m_Doc, *pCustom);
    return nullptr;
}

CVLResizePropPage* CScreenPropertiesDisplayer::CreateAttributesPage(wxWindow*)
{
    return nullptr;
}

CScriptMultiTabsPage* CScreenPropertiesDisplayer::CreateActionsPage(wxWindow* pBook)
{
    auto* pPage = new CScriptMultiTabsPage(pBook, kActionsTitle, m_Host);
    m_Objects = MakeObjectList(*m_pScreen);
    pPage->m_pEvents = &m_pScreen->m_Events;
    pPage->m_nCurrentTab = m_pScreen->m_LastEventTab;
    pPage->m_strHelpTopic = GetActionsHelpTopic(m_pScreen->m_ScreenKind);
    pPage->m_pObjectList = &m_Objects;
    return pPage;
}

int CScreenPropertiesDisplayer::Show(CTSYScreenBase* pScreen, wxWindow* pParent)
{
    m_pScreen = pScreen;
    if (!pScreen)
        return IDCANCEL;
    CMemoryBackup backup;
    // Without the copy Cancel could not put the screen back, so the sheet is not shown.
    if (!backup.Store(*pScreen)) {
        m_pScreen = nullptr;
        return IDCANCEL;
    }
    auto pSheet = std::make_unique<CScreenPropsPropertySheet>(pParent, kCaption, pScreen->m_LastPropertyPage, m_Doc);
    pSheet->SetPlacementKey(kPlacementKey);
    pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    wxWindow* pBook = pSheet->GetBookCtrl();
    CScriptMultiTabsPage* pActions = CreateActionsPage(pBook);
    for (CVLResizePropPage* pPage :
         {CreateSettingsPage(pBook), CreateAttributesPage(pBook), static_cast<CVLResizePropPage*>(pActions)})
        if (pPage)
            pSheet->AddPage(pPage);
    pSheet->SetScreen(pScreen);
    pSheet->LayoutDialog();
    pSheet->CreatePreviewButton();

    const int nResult = pSheet->ShowModal() == wxID_OK ? IDOK : IDCANCEL;
    if (nResult == IDOK) {
        m_Doc.ApplyProjectTheme();
    } else {
        pScreen->Clear();
        (void)backup.Restore(*pScreen);
    }
    pScreen->m_LastPropertyPage = pSheet->GetLastActivePage();
    pScreen->m_LastEventTab = pActions->m_nCurrentTab;
    pSheet.reset();
    m_pScreen = nullptr;
    return nResult;
}
