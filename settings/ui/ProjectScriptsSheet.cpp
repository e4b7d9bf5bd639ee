#include "settings/ui/ProjectScriptsSheet.h"

#include "document/DesignDoc.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"

namespace {

constexpr int kInitialWidth = 720;
constexpr int kInitialHeight = 560;

}  // namespace

CProjectScriptsSheet::CProjectScriptsSheet(CDesignDoc& doc, IScriptEditorHost& host) : m_Doc(doc), m_Host(host) {}

std::unique_ptr<CProjectScriptsSheet> CProjectScriptsSheet::CreateActionsSheet(wxWindow* pParent, CDesignDoc& doc,
                                                                               IScriptEditorHost& host)
{
    static constexpr SEventsSheet kForm = {kActionsCaption, "InstallationEvents", wxOK | wxCANCEL | wxHELP,
                                           kInstallEvents};
    return CreateEventsSheet(pParent, doc, host, kForm,
                             [&doc](const CString& strName) { return doc.m_Parts.m_ProjectData.FindEvent(strName); });
}

std::unique_ptr<CProjectScriptsSheet>
CProjectScriptsSheet::CreateUninstallActionsSheet(wxWindow* pParent, CDesignDoc& doc, IScriptEditorHost& host)
{
    static constexpr SEventsSheet kForm = {kUninstallActionsCaption, "UninstallEvents", wxOK | wxCANCEL,
                                           kUninstallEvents};
    return CreateEventsSheet(pParent, doc, host, kForm,
                             [&doc](const CString& strName) { return doc.m_Parts.m_UninstallData.FindEvent(strName); });
}

std::unique_ptr<CProjectScriptsSheet> CProjectScriptsSheet::CreateEventsSheet(wxWindow* pParent, CDesignDoc& doc,
                                                                              IScriptEditorHost& host,
                                                                              const SEventsSheet& form,
                                                                              const CFindEvent& fnFind)
{
    std::unique_ptr<CProjectScriptsSheet> pSheet(new CProjectScriptsSheet(doc, host));
    pSheet->Create(pParent, form.pszCaption, 0, kInitialWidth, kInitialHeight);
    pSheet->SetPlacementKey(form.pszPlacementKey);
    pSheet->CreateButtons(form.nButtons);
    for (const SScriptPage& page : form.pages)
        if (CVLEvent* pEvent = fnFind(page.pszEvent))
            (void)pSheet->AddScriptPage(page.pszEvent, page.pszHelpTopic, pEvent, pEvent);
    pSheet->LayoutDialog();
    return pSheet;
}

std::unique_ptr<CProjectScriptsSheet> CProjectScriptsSheet::CreateGlobalsSheet(wxWindow* pParent, CDesignDoc& doc,
                                                                               IScriptEditorHost& host)
{
    std::unique_ptr<CProjectScriptsSheet> pSheet(new CProjectScriptsSheet(doc, host));
    pSheet->Create(pParent, kGlobalsCaption, 0, kInitialWidth, kInitialHeight);
    pSheet->SetPlacementKey("GlobalFunctions");
    pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    if (CVLEvent* pEvent = doc.m_Parts.m_ProjectData.FindEvent(kGlobalFunctionsEvent)) {
        CVLEvent& shown = pSheet->m_GlobalsEvent;
        shown.m_Name = kGlobalsCaption;
        shown.m_Script = pEvent->m_Script;
        shown.m_BookMarks.Copy(pEvent->m_BookMarks);
        CScriptPage* pPage = pSheet->AddScriptPage(kGlobalFunctionsEvent, kGlobalFunctionsHelp, pEvent, &shown);
        pPage->GetEditor().SetShowArguments(false, kGlobalFunctionsLabel);
    }
    pSheet->LayoutDialog();
    return pSheet;
}

CScriptPage* CProjectScriptsSheet::AddScriptPage(const wxString& strTitle, const char* pszHelpTopic, CVLEvent* pTarget,
                                                 CVLEvent* pShown)
{
    auto* pPage = new CScriptPage(GetBookCtrl(), strTitle, m_Host);
    pPage->m_strScript = pShown->m_Script;
    pPage->m_strHelpTopic = pszHelpTopic;
    pPage->m_pChangeDetector = &m_Detector;
    pPage->GetEditor().SetEditedEvent(pShown);
    AddPage(pPage);
    m_Pages.push_back({pPage, pTarget});
    return pPage;
}

bool CProjectScriptsSheet::RunModal()
{
    if (ShowModal() != wxID_OK)
        return false;
    CommitScripts();
    return true;
}

void CProjectScriptsSheet::CommitScripts()
{
    for (const SPage& page : m_Pages)
        page.pTarget->m_Script = page.pPage->m_strScript;
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
}
