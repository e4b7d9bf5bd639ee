/*
 * Lets the user pick one of the document's runtime modules and returns its name in
 * m_strModuleName. The rows carry pointers to the document's module objects, which both OK and
 * Details read, so the module list must not change while the dialog is open. Details hands its
 * target to the desktop and leaves the dialog as it is.
 */
#include "settings/ui/AddRuntimeModuleDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/ShellExecute.h"
#include "project/TSY7RTMData.h"
#include "settings/RuntimeModuleList.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr int kListWidth = 360;
constexpr int kListHeight = 200;

}  // namespace

CAddRuntimeModuleDlg::CAddRuntimeModuleDlg(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Add Runtime Module"),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DIALOG));
    // Set ahead of CreateControls, whose last step restores the placement.
    SetPlacementKey("AddRTModule");
    CreateControls();
    FillModules();
    Bind(wxEVT_BUTTON, &CAddRuntimeModuleDlg::OnDetails, this, ID_DETAILS);
    Bind(wxEVT_BUTTON, &CAddRuntimeModuleDlg::OnHelp, this, wxID_HELP);
}

void CAddRuntimeModuleDlg::CreateControls()
{
    // The list is sorted by name, so a row is tied to its module by client data and not by its
    // index.
    m_pModules = new wxListBox(this, ID_MODULES, wxDefaultPosition, wxSize(kListWidth, kListHeight), 0, nullptr,
                               wxLB_SINGLE | wxLB_SORT);
    auto* pDetails = new wxButton(this, ID_DETAILS, "&Details...");
    pDetails->SetBitmap(CProgramPictureLoader::LoadIconPicture(ICON_PROPERTIES));
    pDetails->SetToolTip("See more details about the selected module");
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Runtime modules:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pModules, wxSizerFlags(1).Expand().Border());
    pTop->Add(pDetails, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    // Fitting comes first, since it would undo a restored size.
    SetSizerAndFit(pTop);
    (void)RestorePlacement();
}

void CAddRuntimeModuleDlg::FillModules()
{
    const CObList& modules = m_Doc.m_RuntimeModules.GetModules();
    for (auto* pModule : ObjectsOf<CTSY7RTMData>(modules)) {
        // The list box does not own the module; the document keeps it.
        m_pModules->Append(ToWx(pModule->m_Name), pModule);
    }
}

int CAddRuntimeModuleDlg::DoModal()
{
    // Every way of closing other than OK counts as a cancel.
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

const CTSY7RTMData* CAddRuntimeModuleDlg::GetSelectedModule() const
{
    const int nSelected = m_pModules->GetSelection();
    return nSelected == wxNOT_FOUND ? nullptr : static_cast<const CTSY7RTMData*>(m_pModules->GetClientData(nSelected));
}

// Without a selection OK does nothing visible: false keeps the dialog open, no message is shown
// and m_strModuleName keeps its value.
bool CAddRuntimeModuleDlg::TransferDataFromWindow()
{
    const CTSY7RTMData* pModule = GetSelectedModule();
    if (!pModule)
        return false;
    // The name is copied, so the result does not depend on the module object afterwards.
    m_strModuleName = pModule->m_Name;
    return true;
}

// Only a file of the runtimes folder or a web address is handed to the desktop's opener.
void CAddRuntimeModuleDlg::OnShowDetails()
{
    // Details can be pressed before a row is selected, and then nothing happens.
    const CTSY7RTMData* pModule = GetSelectedModule();
    if (!pModule)
        return;
    const CString strTarget =
        CRuntimeModuleList::GetDetailsTarget(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_RUNTIMES), *pModule);
    // An empty target means that there is nothing to open for this module, so the opener is not
    // called.
    if (!strTarget.IsEmpty())
        (void)ShellExecute("open", strTarget);
}

void CAddRuntimeModuleDlg::OnDetails(wxCommandEvent&)
{
    OnShowDetails();
}

void CAddRuntimeModuleDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
