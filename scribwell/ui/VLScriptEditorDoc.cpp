/*
 * Ties a script's title, modified state and file together, while the text itself stays in the
 * view's window. Modify keeps a trailing "*" on the title and has the views show it. Closing goes
 * through OnSaveModified, which may save; saving and opening end in DoSaveDocument and
 * DoOpenDocument, which hand the work to the view and report failures to the user.
 */
#include "scribwell/ui/VLScriptEditorDoc.h"

#include "common/PathHelpers.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/UnheldTextGuard.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ui/ScriptWindow.h"
#include "scribwell/ui/VLCodeEditorView.h"
#include "scribwell/ui/VLSEDocManager.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVLScriptEditorDoc, wxDocument);

// Null when there is no view yet or the first one is no script view; the callers check for it.
CVLCodeEditorView* CVLScriptEditorDoc::GetEditorView() const
{
    return dynamic_cast<CVLCodeEditorView*>(GetFirstView());
}

CString CVLScriptEditorDoc::GetPlainTitle() const
{
    CString strTitle = FromWx(GetTitle());
    // "run.lua*" gives "run.lua"; a title without the marker comes back unchanged.
    if (strTitle.GetLength() > 0 && strTitle[strTitle.GetLength() - 1] == '*')
        strTitle = strTitle.Left(strTitle.GetLength() - 1);
    return strTitle;
}

void CVLScriptEditorDoc::UpdateTitleMarker(bool bMarked, bool bApply)
{
    // Starting from the plain title keeps the marker single: marking "run.lua*" again still gives
    // "run.lua*".
    const CString strTitle = bMarked ? GetPlainTitle() + "*" : GetPlainTitle();
    SetTitle(ToWx(strTitle));
    if (bApply)
        UpdateAllViewsTitle();
}

void CVLScriptEditorDoc::UpdateAllViewsTitle()
{
    for (wxView* pView : GetViewsVector())
        pView->OnChangeFilename();
}

void CVLScriptEditorDoc::Modify(bool bModified)
{
    if (bModified == IsModified())
        return;
    // The title has to be ready before the base class is called, because the first view reads it
    // during that call.
    UpdateTitleMarker(bModified, false);
    // The toolkit's document shows the new title in its first view; the others are told here. Told
    // twice, the first view's tab was redrawn twice on the first keystroke.
    wxDocument::Modify(bModified);
    const wxViewVector views = GetViewsVector();
    for (size_t n = 1; n < views.size(); ++n)
        views[n]->OnChangeFilename();
}

bool CVLScriptEditorDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    // A script that has a file is named by that file without its folder, a new one by its title
    // without the marker.
    CString strName = GetDocumentSaved() ? GetNamePart(FromWx(GetFilename())) : GetPlainTitle();
    if (strName.IsEmpty())
        strName = CVLSEDocManager::kUntitledName;
    CString strText;
    strText.Format(kSavePromptFormat, strName.GetString());
    switch (
        GetUserInterface().MessageBox(strText, CVLSEDocManager::kProgramTitle, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        // A failed or cancelled save returns false, which keeps the document open just as Cancel
        // does.
        return Save();
    case IDNO:
        Modify(false);  // the changes are dropped: the closing views do not ask again
        return true;
    default:
        return false;
    }
}

bool CVLScriptEditorDoc::SaveAs()
{
    auto* pManager = dynamic_cast<CVLSEDocManager*>(GetDocumentManager());
    // The title serves as the suggested name, without the "*", which Windows does not allow in
    // file names.
    CString strPath = GetPlainTitle();
    if (!pManager || !pManager->DoPromptFileName(strPath, false, GetDocumentTemplate()))
        return false;
    // Nothing below runs unless the text was written, so a failed save adds nothing to the recent
    // files.
    if (!OnSaveDocument(ToWx(strPath)))
        return false;
    // The title comes first, since SetFilename with true notifies the views, and they show
    // whatever title is set then.
    SetTitle(ToWx(GetNamePart(strPath)));
    SetFilename(ToWx(strPath), true);
    pManager->AddFileToHistory(ToWx(strPath));
    return true;
}

bool CVLScriptEditorDoc::DoOpenDocument(const wxString& strFile)
{
    CVLCodeEditorView* pView = GetEditorView();
    if (pView && pView->LoadFile(FromWx(strFile))) {
        SetTitle(ToWx(GetNamePart(FromWx(strFile))));
        return true;
    }
    // Reached both when the file cannot be read and when there is no script view to load it.
    GetUserInterface().MessageBox(kOpenFailedText + FromWx(strFile), CHelpHandler::kErrorCaption,
                                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CVLScriptEditorDoc::DoSaveDocument(const wxString& strFile)
{
    CVLCodeEditorView* pView = GetEditorView();
    // The file holds code page text: a character the page lacks would be saved as "?".
    const CScriptWindow* pWindow = pView ? pView->GetScriptWindow() : nullptr;
    // A refusal here ends the save before the file is touched, and without the failure message
    // below.
    if (pWindow && !CUnheldTextGuard::CheckText(pWindow->GetText(), ToWx(GetNamePart(FromWx(strFile)))))
        return false;
    if (pView && pView->SaveFile(FromWx(strFile)))
        return true;
    const CString strName = GetDocumentSaved() ? FromWx(GetFilename()) : GetPlainTitle();
    GetUserInterface().MessageBox(kSaveFailedText + strName, CHelpHandler::kErrorCaption, MB_OK | MB_ICONQUESTION);
    return false;
}
