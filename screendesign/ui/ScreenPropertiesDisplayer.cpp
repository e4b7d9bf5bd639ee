#include "screendesign/ui/ScreenPropertiesDisplayer.h"

#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "screendesign/MemoryBackup.h"
#include "screendesign/ScreenKindTopics.h"
#include "screendesign/ui/EntryListPages.h"
#include "screendesign/ui/ScreenPropsAttributesNavBtns.h"
#include "screendesign/ui/ScreenPropsAttributesProgress.h"
#include "screendesign/ui/ScreenPropsCustom.h"
#include "screendesign/ui/ScreenPropsInstallFolder.h"
#include "screendesign/ui/ScreenPropsLicenseAgreement.h"
#include "screendesign/ui/ScreenPropsListBox.h"
#include "screendesign/ui/ScreenPropsProgressBars.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screendesign/ui/ScreenPropsScrollingText.h"
#include "screendesign/ui/ScreenPropsScrollingTextProgress.h"
#include "screendesign/ui/ScreenPropsShortcutFolder.h"
#include "screendesign/ui/ScreenPropsStaticText.h"
#include "screendesign/ui/ScreenPropsStyle.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "scripting/ui/ScriptMultiTabsPage.h"
#include "shell/ProgramPictures.h"

#include <wx/bookctrl.h>

#include <memory>

namespace {

CActionObjectList MakeObjectList(CTSYScreenBase& screen)
{
    screen.BuildConstantList();
    CActionObjectList objects;
    for (const auto* pConstant : ObjectsOf<const CScreenCtrlConstant>(screen.GetConstantList())) {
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
    m_pClosedSheet.reset();
    m_StageNames.RemoveAll();
}

const char* CScreenPropertiesDisplayer::GetActionsHelpTopic(int nScreenKind)
{
    const SScreenKindTopics* pTopics = FindScreenKindTopics(nScreenKind);
    return pTopics ? pTopics->pszActions : kOtherKindActionsHelp;
}

CVLResizePropPage* CScreenPropertiesDisplayer::CreateSettingsPage(wxWindow* pBook)
{
    if (auto* pCustom = dynamic_cast<CTSYScreenCustom*>(m_pScreen))
        return new CScreenPropsCustom(pBook, m_Doc, *pCustom);
    if (CVLResizePropPage* pEntryPage = CreateEntryListPage(pBook, m_Doc, *m_pScreen))
        return pEntryPage;
    switch (m_pScreen->m_ScreenKind) {
    case SCREEN_KIND_STATIC_TEXT:
        return new CScreenPropsStaticText(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_SCROLLING_TEXT:
        return new CScreenPropsScrollingText(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_INSTALL_FOLDER:
        return new CScreenPropsInstallFolder(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_SELECT_SHORTCUT_FOLDER:
        return new CScreenPropsShortcutFolder(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_LICENSE_AGREEMENT:
        return new CScreenPropsLicenseAgreement(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_PROGRESS_BARS:
        return new CScreenPropsProgressBars(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_SCROLLING_TEXT_PROGRESS:
        return new CScreenPropsScrollingTextProgress(pBook, m_Doc, *m_pScreen);
    case SCREEN_KIND_LIST_BOX:
        return new CScreenPropsListBox(pBook, m_Doc, *m_pScreen);
    default:
        return nullptr;
    }
}

CVLResizePropPage* CScreenPropertiesDisplayer::CreateAttributesPage(wxWindow* pBook)
{
    const int nKind = m_pScreen->m_ScreenKind;
    if (nKind == SCREEN_KIND_PROGRESS_BARS || nKind == SCREEN_KIND_SCROLLING_TEXT_PROGRESS)
        return new CScreenPropsAttributesProgress(pBook, m_Doc, *m_pScreen, &m_StageNames);
    if (nKind >= SCREEN_KIND_STATIC_TEXT && nKind <= SCREEN_KIND_CUSTOM && nKind % 5 == 0)
        return new CScreenPropsAttributesNavBtns(pBook, m_Doc, *m_pScreen, &m_StageNames);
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
    pSheet->SetTabBitmap(BITMAP_SCREEN_TABS);
    pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    wxWindow* pBook = pSheet->GetBookCtrl();
    CScriptMultiTabsPage* pActions = CreateActionsPage(pBook);
    auto* pStyle = new CScreenPropsStyle(pBook, m_Doc, pScreen->m_StyleData, pScreen);
    for (CVLResizePropPage* pPage :
         {CreateSettingsPage(pBook), CreateAttributesPage(pBook), static_cast<CVLResizePropPage*>(pStyle),
          static_cast<CVLResizePropPage*>(pActions)})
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
    m_pClosedSheet = std::move(pSheet);
    m_pScreen = nullptr;
    return nResult;
}
