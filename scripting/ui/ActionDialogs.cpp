/*
 * Builds the action wizard and the one-page edit sheet as local objects, runs them modally and
 * returns true when they close with OK. Both follow one order: create the sheet, set its placement
 * key, pictures and buttons, add the pages, then lay it out. The pages work on the caller's action
 * by reference.
 */
#include "scripting/ui/ActionDialogs.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLResizeWizardSheet.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/ActWizSelectActionPage.h"
#include "scripting/ui/ActWizSettingsPage.h"
#include "scripting/ui/TSYActionSettingsPage.h"

#include <wx/app.h>

CActionDialogs::CActionDialogs(ICodeEditorHost& editorHost, IActionWizardHost& wizardHost,
                               SActionDialogPictures pictures)
    : m_EditorHost(editorHost),
      m_WizardHost(wizardHost),
      m_Pictures(pictures)
{}

void CActionDialogs::ShowPictures(CVLResizePropSheet& sheet) const
{
    // An id of 0 leaves the sheet's own icon or tab picture as it is.
    if (m_Pictures.nSmallIconId != 0)
        sheet.SetIcons(CProgramPictureLoader::LoadIcons(m_Pictures.nSmallIconId));
    if (m_Pictures.nTabBitmapId != 0)
        sheet.SetTabBitmap(m_Pictures.nTabBitmapId);
}

wxWindow* CActionDialogs::GetParentWindow()
{
    // The active window can be a control or missing altogether, so its top-level window is taken,
    // or else the application's.
    wxWindow* pActive = wxGetActiveWindow();
    return pActive ? wxGetTopLevelParent(pActive) : wxTheApp->GetTopWindow();
}

bool CActionDialogs::NewAction(CTSYAction& action, const SActionDialogContext& context)
{
    CVLResizeWizardSheet sheet;
    if (!sheet.Create(GetParentWindow(), kTitle))
        return false;
    sheet.SetPlacementKey(kPlacementKey);
    ShowPictures(sheet);
    sheet.CreateWizardButtons(true);
    // The pages need the sheet's book as their parent, so Create comes first. Page order is step
    // order. Next writes to the action at once, so it may have changed even when the wizard is
    // cancelled.
    sheet.AddPage(new CActWizSelectActionPage(sheet, action, context, m_WizardHost));
    sheet.AddPage(new CActWizSettingsPage(sheet, action, context, m_EditorHost, m_WizardHost));
    sheet.LayoutDialog();
    return sheet.ShowModal() == wxID_OK;
}

bool CActionDialogs::EditAction(const CActionTemplate& actionTemplate, CTSYAction& action,
                                const SActionDialogContext& context)
{
    CVLResizePropSheet sheet;
    // For an action named File.Copy the title reads "Action Properties: File.Copy".
    if (!sheet.Create(GetParentWindow(), kTitle + ToWx(action.m_Name)))
        return false;
    sheet.SetPlacementKey(kPlacementKey);
    ShowPictures(sheet);
    sheet.CreateButtons(wxOK | wxCANCEL | wxHELP);
    sheet.AddPage(
        new CTSYActionSettingsPage(sheet.GetBookCtrl(), action, actionTemplate, context, m_EditorHost, m_WizardHost));
    sheet.LayoutDialog();
    return sheet.ShowModal() == wxID_OK;
}
