/*
 * Fills the command object of a script window from the shared action library when its view is
 * first updated. Constants and global variables are added one by one as name and text, while the
 * template lists are passed as pointers into the library.
 */
#include "scribwell/ui/VLScriptEditorView.h"

#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ui/ScriptWindow.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVLScriptEditorView, wxView);

void CVLScriptEditorView::ShowActionHelp(const CString& strAction)
{
    CHelpHandler::GetInstance().ShowActionHelp(strAction);
}

void CVLScriptEditorView::OnInitialUpdate()
{
    CScriptWindowCommands& commands = GetScriptWindow()->GetCommands();
    const scribwell::CActionTemplateManager& library = scribwell::CActionTemplateManager::GetInstance();
    commands.SetActionTemplates(&library.GetActionTemplates());
    for (const CVLCodeEditOb& constant : library.GetConstants())
        commands.AddConstant(constant.m_strName, constant.m_strText);
    for (const CVLCodeEditOb& global : library.GetGlobals())
        commands.AddGlobalVariable(global.m_strName, global.m_strText);
    // Comes after the templates, constants and globals have been handed over.
    commands.BuildCompletionLists();
    commands.SetCodePreferencesFile(scribwell::GetFile(scribwell::FILE_CODE_PREFS));
    commands.LoadCodePreferences();
    commands.SetActionHelpCallback(&CVLScriptEditorView::ShowActionHelp);
    commands.SetStatusBarTips(true);
    GetScriptWindow()->DragAcceptFiles(false);
    // An empty template list is not handed over, so the setter is then never called.
    if (!library.GetCodeTemplates().GetTemplates().IsEmpty())
        commands.SetCodeTemplates(&library.GetCodeTemplates().GetTemplates());
}
