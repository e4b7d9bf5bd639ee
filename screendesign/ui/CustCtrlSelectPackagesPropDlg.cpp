/*
 * Hosts the package tree editor inside the shared property dialog. m_Edit holds the working data
 * and m_Controls shows it, calling back to ReselectLanguage when the language has to be restored.
 * The constructor builds the windows, selects the language, loads the data and then refreshes the
 * view, in that order. The tree goes back through Store on OK.
 */
#include "screendesign/ui/CustCtrlSelectPackagesPropDlg.h"

#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"

#include <wx/sizer.h>

CCustCtrlSelectPackagesPropDlg::CCustCtrlSelectPackagesPropDlg(wxWindow* pParent, CTSYCtrlSelectPackageTree& ctrl,
                                                               CTSYScreenCustom& screen, CObList& packages)
    : CCustCtrlPropDlg(pParent, ctrl, screen),
      m_Edit(ctrl, screen, packages),
      m_Controls(*this, m_Edit, [this] { ReselectLanguage(); })
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(m_Controls.CreateControls(), wxSizerFlags(1).Expand());
    FinishLayout(pContent);
    (void)SelectTextLanguage(m_Screen);  // the labels and the package list read the screen's current table
    m_Edit.Load();
    m_Controls.Refresh();
    Bind(wxEVT_BUTTON, &CCustCtrlSelectPackagesPropDlg::OnOK, this, wxID_OK);
}

void CCustCtrlSelectPackagesPropDlg::ExchangeValues(bool bSave)
{
    // The show mode lives in m_Edit, not m_Props: 0 for ID_SHOW_ALL and 1 for ID_SHOW_UNUSED.
    ExchangeRadio(bSave, {ID_SHOW_ALL, ID_SHOW_UNUSED}, m_Edit.m_nShowMode);
}

void CCustCtrlSelectPackagesPropDlg::ReselectLanguage()
{
    if (!g_pDesignDoc)
        return;
    const CTSYLanguageMap& current = g_pDesignDoc->m_CurrentLanguage;
    GetLanguageSelector()->SelectLanguageById(current.m_Primary, current.m_Secondary);
    m_Screen.GetLanguageManager().SelectLanguage(current.m_Primary, current.m_Secondary);
}

void CCustCtrlSelectPackagesPropDlg::OnOK(wxCommandEvent& event)
{
    // Stores before the event travels on; without Skip the normal OK handling would not run and
    // the dialog would stay open.
    m_Edit.Store();
    event.Skip();
}
