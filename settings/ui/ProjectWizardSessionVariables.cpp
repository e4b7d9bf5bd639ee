/*
 * Builds a wizard page of four labelled text fields and copies their texts to and from the
 * wizard's shared answers. The constructor makes the fields once; TransferDataToWindow then fills
 * them from the answers and TransferDataFromWindow writes them back. Neither transfer checks the
 * texts and both return true, so an empty field does not make them fail.
 */
#include "settings/ui/ProjectWizardSessionVariables.h"

#include "platform/ui/wx/WxText.h"
#include "settings/ProjectWizardAnswers.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The label is created just before its edit field because a static text cannot take the focus: its
// "&" letter moves on to the next control in creation order.
wxTextCtrl* AddField(wxWindow* pPage, wxSizer* pSizer, int nId, const char* pszLabel)
{
    pSizer->Add(new wxStaticText(pPage, wxID_ANY, pszLabel), wxSizerFlags().Border(wxTOP, 6));
    auto* pEdit = new wxTextCtrl(pPage, nId);
    pSizer->Add(pEdit, wxSizerFlags().Expand().Border(wxTOP, 2));
    return pEdit;
}

}  // namespace

CProjectWizardSessionVariables::CProjectWizardSessionVariables(wxWizard* pWizard, CDesignDoc& doc,
                                                               CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_GENERAL_INFORMATION")
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    auto* pIntro = new wxStaticText(this, wxID_ANY,
                                    "Enter the information about your product. It becomes the project's session "
                                    "variables, so the setup's screens can show it.");
    // The width is given in dialog units so that it follows the font; unwrapped, the sentence
    // would be one very wide line.
    pIntro->Wrap(ConvertDialogToPixels(wxSize(210, 0)).x);
    pContent->Add(pIntro, wxSizerFlags().Border(wxBOTTOM, 4));
    m_pCompany = AddField(this, pContent, ID_COMPANY_EDIT, "&Company name:");
    m_pURL = AddField(this, pContent, ID_URL_EDIT, "Company &web site:");
    m_pProduct = AddField(this, pContent, ID_PRODUCT_EDIT, "&Product name:");
    m_pVersion = AddField(this, pContent, ID_VERSION_EDIT, "Product &version:");
    SetContent(pContent);
}

bool CProjectWizardSessionVariables::TransferDataToWindow()
{
    // ChangeValue, unlike SetValue, sends no text event, so loading does not look like typing.
    m_pCompany->ChangeValue(ToWx(m_Answers.m_CompanyName));
    m_pURL->ChangeValue(ToWx(m_Answers.m_CompanyURL));
    m_pProduct->ChangeValue(ToWx(m_Answers.m_ProductName));
    m_pVersion->ChangeValue(ToWx(m_Answers.m_ProductVersion));
    return true;
}

bool CProjectWizardSessionVariables::TransferDataFromWindow()
{
    m_Answers.m_CompanyName = FromWx(m_pCompany->GetValue());
    m_Answers.m_CompanyURL = FromWx(m_pURL->GetValue());
    m_Answers.m_ProductName = FromWx(m_pProduct->GetValue());
    m_Answers.m_ProductVersion = FromWx(m_pVersion->GetValue());
    return true;
}
