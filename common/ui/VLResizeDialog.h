#pragma once
// A resizable dialog whose placement is kept in the profile under the owner's key: restored by
// RestorePlacement once the controls are laid out, saved when the dialog ends or is destroyed.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

#include <memory>

class CWindowPlacementProfile;

class CVLResizeDialog : public wxDialog {
public:
    CVLResizeDialog(wxWindow* pParent, const wxString& strTitle);
    ~CVLResizeDialog() override;

    /// Empty: no placement is read or written.
    void SetPlacementKey(const CString& strKey) { m_strPlacementKey = strKey; }
    /// FALSE when nothing is saved under the key (the dialog keeps its size and place).
    BOOL RestorePlacement();
    void EndModal(int nReturnCode) override;

private:
    void SavePlacement();

    CString m_strPlacementKey;
    std::unique_ptr<CWindowPlacementProfile> m_pPlacement;
    bool m_bSaved = false;
};
