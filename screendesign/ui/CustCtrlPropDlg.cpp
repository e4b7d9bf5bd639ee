/*
 * Picks the property dialog for a control's type and gives those dialogs their shared field
 * builders and data exchange. Derived constructors build rows with the Make methods and end with
 * FinishLayout. Loading and storing then run through the two Transfer methods, which call the
 * derived ExchangeValues between the Visible and Enabled flags and the language texts. Plain
 * values land in m_Props until ApplyToControl is called, but texts go straight into the screen's
 * language tables.
 */
#include "screendesign/ui/CustCtrlPropDlg.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ui/CustCtrlButtonPropDlg.h"
#include "screendesign/ui/CustCtrlCheckBoxPropDlg.h"
#include "screendesign/ui/CustCtrlComboBoxPropDlg.h"
#include "screendesign/ui/CustCtrlEditFieldPropDlg.h"
#include "screendesign/ui/CustCtrlListBoxPropDlg.h"
#include "screendesign/ui/CustCtrlProgressBarPropDlg.h"
#include "screendesign/ui/CustCtrlScrollingTextPropDlg.h"
#include "screendesign/ui/CustCtrlSelectPackagesPropDlg.h"
#include "screendesign/ui/CustCtrlStaticTextPropDlg.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr int kFieldWidth = 320;
constexpr int kMultiLineHeight = 120;

}  // namespace

std::unique_ptr<CCustCtrlPropDlg> CCustCtrlPropDlg::Create(wxWindow* pParent, CTSYCtrlBase& ctrl,
                                                           CTSYScreenCustom& screen, CObList& packages)
{
    switch (CCustCtrlProps::GetDialogOf(ctrl.GetType())) {
    case CUSTDLG_BUTTON:
        return std::make_unique<CCustCtrlButtonPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_STATIC_TEXT:
        return std::make_unique<CCustCtrlStaticTextPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_SCROLLING_TEXT:
        return std::make_unique<CCustCtrlScrollingTextPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_COMBO_BOX:
        return std::make_unique<CCustCtrlComboBoxPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_EDIT_FIELD:
        return std::make_unique<CCustCtrlEditFieldPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_PROGRESS_BAR:
        return std::make_unique<CCustCtrlProgressBarPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_PACKAGE_TREE:
        // The cast is unchecked: it holds only while GetDialogOf gives CUSTDLG_PACKAGE_TREE to
        // objects that really are a CTSYCtrlSelectPackageTree.
        return std::make_unique<CCustCtrlSelectPackagesPropDlg>(pParent, static_cast<CTSYCtrlSelectPackageTree&>(ctrl),
                                                                screen, packages);
    case CUSTDLG_CHECK_BOX:
        return std::make_unique<CCustCtrlCheckBoxPropDlg>(pParent, ctrl, screen);
    case CUSTDLG_LIST_BOX:
        return std::make_unique<CCustCtrlListBoxPropDlg>(pParent, ctrl, screen);
    default:
        return nullptr;
    }
}

// Builds the properties first and delegates, because the base class needs the dialog id, title and
// help topic before m_Props exists.
CCustCtrlPropDlg::CCustCtrlPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen, CCustCtrlProps(ctrl))
{}

CCustCtrlPropDlg::CCustCtrlPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen,
                                   const CCustCtrlProps& props)
    : CScreenLanguageDlg(pParent, props.GetDialogId(), ToWx(props.GetTitle()), props.GetHelpTopic()),
      m_Ctrl(ctrl),
      m_Screen(screen),
      m_Props(props)
{}

CTSYEdit* CCustCtrlPropDlg::GetTextField(int nId) const
{
    const auto it = m_TextFields.find(nId);
    return it == m_TextFields.end() ? nullptr : it->second;
}

// Creates the field and registers it by id, which is how ExchangeTexts finds it later. The dialog
// owns the window as its parent; the map just points to it. A second field with the same id would
// replace the first in the map.
CTSYEdit* CCustCtrlPropDlg::MakeTextField(int nId, bool bMultiLine)
{
    auto* pEdit = new CTSYEdit(this, nId, wxEmptyString, bMultiLine ? wxTE_MULTILINE : 0);
    pEdit->SetMinSize(wxSize(kFieldWidth, bMultiLine ? kMultiLineHeight : -1));
    m_TextFields[nId] = pEdit;
    return pEdit;
}

wxSizer* CCustCtrlPropDlg::MakeLabelled(const char* pszLabel, wxWindow* pField, int nLabelId)
{
    auto* pRow = new wxBoxSizer(wxVERTICAL);
    pRow->Add(new wxStaticText(this, nLabelId, pszLabel), wxSizerFlags().Border(wxBOTTOM, 2));
    pRow->Add(pField, wxSizerFlags(1).Expand());
    return pRow;
}

wxCheckBox* CCustCtrlPropDlg::MakeCheck(int nId, const char* pszLabel)
{
    return new wxCheckBox(this, nId, pszLabel);
}

wxSizer* CCustCtrlPropDlg::MakeRadios(const char* pszCaption,
                                      std::initializer_list<std::pair<int, const char*>> buttons, int nOrient)
{
    auto* pBox = new wxStaticBoxSizer(nOrient, this, pszCaption);
    bool bFirst = true;
    for (const auto& [nId, pszLabel] : buttons) {
        // The buttons are children of the box, not of the dialog itself; FindWindow still reaches
        // them because it searches nested windows. wxRB_GROUP on the first button keeps the choice
        // exclusive within this box.
        pBox->Add(new wxRadioButton(pBox->GetStaticBox(), nId, pszLabel, wxDefaultPosition, wxDefaultSize,
                                    bFirst ? wxRB_GROUP : 0),
                  wxSizerFlags().Border(wxALL, 3));
        bFirst = false;
    }
    return pBox;
}

wxSizer* CCustCtrlPropDlg::MakeVisibility()
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    // An id of 0 means the control type has no such setting, so no check box is made for it.
    if (const int nVisible = m_Props.GetVisibleId())
        pRow->Add(MakeCheck(nVisible, "&Visible"), wxSizerFlags().Border(wxRIGHT, 20));
    if (const int nEnabled = m_Props.GetEnabledId())
        pRow->Add(MakeCheck(nEnabled, "&Enabled"));
    return pRow;
}

void CCustCtrlPropDlg::FinishLayout(wxSizer* pContent)
{
    pContent->Add(MakeVisibility(), wxSizerFlags().Border(wxTOP));
    CreateLayout(pContent);
}

void CCustCtrlPropDlg::ExchangeCheck(bool bSave, int nId, int& nValue)
{
    // Id 0 or a missing window leaves nValue untouched, so a control type without the setting
    // keeps its value.
    auto* pCheck = nId != 0 ? dynamic_cast<wxCheckBox*>(FindWindow(nId)) : nullptr;
    if (!pCheck)
        return;
    if (bSave)
        nValue = pCheck->GetValue() ? 1 : 0;
    else
        pCheck->SetValue(nValue != 0);
}

// Translates between the checked button and its position in ids. With {ID_STANDARD, ID_PASSWORD,
// ID_MASKED}, a checked ID_MASKED stores 2, and loading 2 checks it again. If no button is checked
// when saving, nValue keeps its old value.
void CCustCtrlPropDlg::ExchangeRadio(bool bSave, std::initializer_list<int> ids, int& nValue)
{
    int nIndex = 0;
    for (int nId : ids) {
        auto* pRadio = dynamic_cast<wxRadioButton*>(FindWindow(nId));
        if (pRadio && bSave && pRadio->GetValue())
            nValue = nIndex;
        else if (pRadio && !bSave)
            pRadio->SetValue(nIndex == nValue);
        // Counts missing buttons too, so the remaining ones keep their numbers.
        ++nIndex;
    }
}

void CCustCtrlPropDlg::ExchangeText(bool bSave, int nId, CString& strValue)
{
    auto* pEdit = dynamic_cast<wxTextCtrl*>(FindWindow(nId));
    if (!pEdit)
        return;
    if (bSave)
        strValue = FromWx(pEdit->GetValue());
    else
        pEdit->ChangeValue(ToWx(strValue));
}

bool CCustCtrlPropDlg::ExchangeTexts(bool bSave)
{
    // Must come before the table is touched: the reads and writes below apply to the language
    // selected here.
    if (!SelectTextLanguage(m_Screen))
        return false;
    CStaticLanguageManager& languages = m_Screen.GetLanguageManager();
    for (const SCustCtrlTextField& field : m_Props.GetTextFields()) {
        CTSYEdit* pEdit = GetTextField(field.nFieldId);
        // A text that the properties list but this dialog has no field for is skipped, and its
        // table entry stays as it is.
        if (!pEdit)
            continue;
        if (bSave)
            languages.SetMessageText(field.strMessageID, FromWx(pEdit->GetValue()));
        else
            pEdit->ChangeValue(ToWx(languages.GetMessageText(field.strMessageID)));
    }
    return true;
}

bool CCustCtrlPropDlg::TransferDataToWindow()
{
    ExchangeCheck(false, m_Props.GetVisibleId(), m_Props.m_Visible);
    ExchangeCheck(false, m_Props.GetEnabledId(), m_Props.m_Enabled);
    ExchangeValues(false);
    (void)ExchangeTexts(false);
    // Has to be last. Overrides may store the dialog back before they decide what to enable; run
    // earlier, they would write fields that are not yet filled over the real values and texts.
    UpdateControls();
    return true;
}

// Also called while the dialog is open, not just on OK, so m_Props and the tables can change
// before the user confirms.
bool CCustCtrlPropDlg::TransferDataFromWindow()
{
    ExchangeCheck(true, m_Props.GetVisibleId(), m_Props.m_Visible);
    ExchangeCheck(true, m_Props.GetEnabledId(), m_Props.m_Enabled);
    ExchangeValues(true);
    // The hook is skipped when no language is chosen, since no text was written then.
    if (ExchangeTexts(true))
        OnTextsStored();
    return true;
}
