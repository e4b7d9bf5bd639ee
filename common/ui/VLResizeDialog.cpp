/*
 * Saves the placement in EndModal, or in the destructor for a dialog that went without EndModal;
 * m_bSaved keeps the destructor from writing again. Set the key before RestorePlacement, since an
 * empty key makes both reading and writing do nothing.
 */
#include "common/ui/VLResizeDialog.h"

#include "common/ui/WindowPlacementProfile.h"

CVLResizeDialog::CVLResizeDialog(wxWindow* pParent, const wxString& strTitle)
    : wxDialog(pParent, wxID_ANY, strTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxCLIP_CHILDREN),
      m_pPlacement(std::make_unique<CWindowPlacementProfile>(*this))
{}

CVLResizeDialog::~CVLResizeDialog()
{
    if (!m_bSaved)
        SavePlacement();
}

BOOL CVLResizeDialog::RestorePlacement()
{
    return !m_strPlacementKey.IsEmpty() && m_pPlacement->Restore(m_strPlacementKey);
}

void CVLResizeDialog::EndModal(int nReturnCode)
{
    SavePlacement();
    wxDialog::EndModal(nReturnCode);
}

void CVLResizeDialog::SavePlacement()
{
    m_bSaved = true;
    if (!m_strPlacementKey.IsEmpty())
        m_pPlacement->Save(m_strPlacementKey);
}
