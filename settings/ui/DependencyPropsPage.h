#pragma once
// What the Information and Files pages of the Dependency Module Properties sheet share with its script
// pages: Cancel asks the sheet's change detector first, and Help shows the page's topic.

#include "common/ui/VLResizePropPage.h"

class CScriptChangeDetector;
class IScriptEditorHost;

class CDependencyPropsPage : public CVLResizePropPage {
public:
    bool OnQueryCancel() override;
    void OnHelp() override;

    CScriptChangeDetector* m_pChangeDetector = nullptr;  // the sheet's; not owned

protected:
    CDependencyPropsPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host, const char* pszHelpTopic);

    IScriptEditorHost& m_Host;

private:
    const char* m_pszHelpTopic;
};
