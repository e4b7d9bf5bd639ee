#pragma once
// The main window's sheets of the project's own scripts: "Project Actions", a page per installation event
// (On Startup, On Pre Install, On Install Error, On Post Install, On Shutdown) with one change detector, and
// "Globals", the one page of the global functions. The pages edit copies; OK puts every script into its
// event of the project with one undo checkpoint and the modified mark, Cancel leaves the project as it was.

#include "common/VLEvent.h"
#include "common/ui/VLResizePropSheet.h"
#include "scripting/ScriptChangeDetector.h"

#include <array>
#include <memory>
#include <vector>

class CDesignDoc;
class CScriptPage;
class IScriptEditorHost;

class CProjectScriptsSheet : public CVLResizePropSheet {
public:
    struct SScriptPage {
        const char* pszEvent;  // the project event the page edits
        const char* pszHelpTopic;
    };
    static constexpr const char* kActionsCaption = "Project Actions";
    static constexpr std::array<SScriptPage, 5> kInstallEvents = {{
        {"On Startup", "PROJECT_ON_STARTUP"},
        {"On Pre Install", "ON_PRE_INSTALL"},
        {"On Install Error", "ON_INSTALL_ERROR"},
        {"On Post Install", "ON_POST_INSTALL"},
        {"On Shutdown", "PROJECT_ON_SHUTDOWN"},
    }};
    static constexpr const char* kGlobalsCaption = "Globals";
    static constexpr const char* kGlobalFunctionsEvent = "Global Functions";
    static constexpr const char* kGlobalFunctionsHelp = "GLOBAL_FUNCTIONS";
    static constexpr const char* kGlobalFunctionsLabel = "Global functions:";

    /// The installation events sheet.
    static std::unique_ptr<CProjectScriptsSheet> CreateActionsSheet(wxWindow* pParent, CDesignDoc& doc,
                                                                    IScriptEditorHost& host);
    /// The global functions sheet.
    static std::unique_ptr<CProjectScriptsSheet> CreateGlobalsSheet(wxWindow* pParent, CDesignDoc& doc,
                                                                    IScriptEditorHost& host);

    /// Shows the sheet; true when OK put the scripts into the project.
    bool RunModal();
    /// What OK does after the pages let go: each script into its event, one checkpoint, the modified mark.
    void CommitScripts();

    CScriptPage* GetScriptPage(size_t nIndex) const
    {
        return nIndex < m_Pages.size() ? m_Pages[nIndex].pPage : nullptr;
    }
    size_t GetScriptPageCount() const { return m_Pages.size(); }

private:
    CProjectScriptsSheet(CDesignDoc& doc, IScriptEditorHost& host);
    CScriptPage* AddScriptPage(const wxString& strTitle, const char* pszHelpTopic, CVLEvent* pTarget, CVLEvent* pShown);

    struct SPage {
        CScriptPage* pPage;
        CVLEvent* pTarget;  // the project's event the script goes into
    };
    CDesignDoc& m_Doc;
    IScriptEditorHost& m_Host;
    CScriptChangeDetector m_Detector;
    std::vector<SPage> m_Pages;
    // The global functions are shown as an event named "Globals", whose editor offers no way to open the
    // global functions a second time over themselves.
    CVLEvent m_GlobalsEvent;
};
