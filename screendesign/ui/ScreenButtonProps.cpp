/*
 * Lets the user edit one push button of a screen. The two texts are tied to message ids worked out
 * from the entry's number, while the two flags travel through m_Entry, a copy of the caller's
 * entry. The caller therefore reads m_Entry back after OK.
 */
#include "screendesign/ui/ScreenButtonProps.h"

#include "files/ui/TSYEdit.h"
#include "screens/TSYScreenButtons.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace {
constexpr int kFieldWidth = 320;
constexpr int kDescriptionHeight = 80;
}  // namespace

CScreenButtonProps::CScreenButtonProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CButtonTextInfo& entry)
    : CScreenEntryDlg(pParent, IDD, "Button Properties", kHelpTopic, pScreen),
      m_Entry(entry)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    // The text box is given a message id, not a text, so ExchangeValues has nothing to do for it.
    CTSYEdit* pCaption = AddText(ID_CAPTION, CTSYScreenButtons::GetButtonMessageID(entry.m_ID));
    pCaption->SetMinSize(wxSize(kFieldWidth, -1));
    AddLabelled(pContent, "&Caption:", pCaption);
    CTSYEdit* pDescription = AddText(ID_DESCRIPTION, CTSYScreenButtons::GetLabelMessageID(entry.m_ID), wxTE_MULTILINE);
    pDescription->SetMinSize(wxSize(kFieldWidth, kDescriptionHeight));
    AddLabelled(pContent, "&Description:", pDescription);
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(new wxCheckBox(this, ID_ENABLED, "&Enabled"), wxSizerFlags().Border(wxRIGHT, 20));
    pChecks->Add(new wxCheckBox(this, ID_VISIBLE, "&Visible"));
    pContent->Add(pChecks, wxSizerFlags().Border(wxTOP, 8));
    CreateLayout(pContent);
}

bool CScreenButtonProps::ExchangeValues(bool bSave)
{
    // With bSave the boxes go into m_Entry, otherwise m_Entry sets the boxes.
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_ENABLED)), m_Entry.m_Enabled);
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_VISIBLE)), m_Entry.m_Visible);
    return true;
}
