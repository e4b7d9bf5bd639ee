#include "scribwell/ui/VLScriptEditorView.h"

#include "platform/ui/UserInterface.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ui/CodeEditorCommandRouter.h"
#include "scripting/ui/VLCodeEditorWnd.h"

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CVLScriptEditorView, wxView);

namespace {

std::vector<CScriptViewCommandsMaker>& Makers()
{
    static std::vector<CScriptViewCommandsMaker> s_makers;
    return s_makers;
}

}  // namespace

void CVLScriptEditorView::AddCommandsMaker(CScriptViewCommandsMaker maker)
{
    Makers().push_back(std::move(maker));
}

void CVLScriptEditorView::ShowActionHelp(const CString& strAction)
{
    CHelpHandler::GetInstance().ShowActionHelp(strAction);
}

void CVLScriptEditorView::OnInitialUpdate()
{
    CVLCodeEditorWnd& window = *GetScriptWindow();
    CCodeEditor& editor = window.GetEditor();
    const scribwell::CActionTemplateManager& library = scribwell::CActionTemplateManager::GetInstance();
    (void)editor.SetActionTemplates(&library.GetActionTemplates());
    for (const CVLCodeEditOb& constant : library.GetConstants())
        editor.AddConstant(constant.m_strName, constant.m_strText);
    for (const CVLCodeEditOb& global : library.GetGlobals())
        editor.AddGlobalVariable(global.m_strName, global.m_strText);
    editor.BuildNameLists();
    editor.SetPreferencesFile(scribwell::GetFile(scribwell::FILE_CODE_PREFS));
    editor.LoadCodePreferences();
    editor.SetHelpCallback(&CVLScriptEditorView::ShowActionHelp);
    editor.SetTipLine([](const CString& strTip) { GetUserInterface().SetStatusText(strTip); });
    for (const CScriptViewCommandsMaker& maker : Makers())
        AddCommands(maker(window));
    AddCommands(std::make_unique<CCodeEditorCommandRouter>(editor));
}
