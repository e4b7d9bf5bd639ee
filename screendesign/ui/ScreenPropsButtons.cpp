#include "screendesign/ui/ScreenPropsButtons.h"

#include "common/ui/SpinEdit.h"
#include "screendesign/ButtonEntryKind.h"
#include "screendesign/ui/ButtonInfoListCtrl.h"
#include "screendesign/ui/ScreenButtonProps.h"
#include "screens/TSYScreenButtons.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
constexpr int kMaxSize = 500;
}  // namespace

CScreenPropsButtons::CScreenPropsButtons(wxWindow* pBook, CDesignDoc& doc, CTSYScreenButtons& screen)
    : CScreenPropsEntryList(pBook, "Buttons", doc, screen, std::make_unique<CButtonEntryKind>(),
                            {ID_INSTRUCTIONS_FRAME, ID_LIST_FRAME, ID_LIST}),
      m_Buttons(screen)
{
    SetId(IDD);
    CreatePage(CreateSizeControls());
}

wxSizer* CScreenPropsButtons::CreateSizeControls()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_SIZE_FRAME, "Button size"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    pGroup->Add(new wxStaticText(pBox, ID_HEIGHT_LABEL, "&Height:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    m_pHeight = new CSpinEdit(pBox, ID_HEIGHT, ID_HEIGHT_SPIN, 1, kMaxSize);
    pGroup->Add(m_pHeight, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    pGroup->Add(new wxStaticText(pBox, ID_WIDTH_LABEL, "&Width:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    m_pWidth = new CSpinEdit(pBox, ID_WIDTH, ID_WIDTH_SPIN, 1, kMaxSize);
    pGroup->Add(m_pWidth, wxSizerFlags().Expand().Border(wxALL, 4));
    return pGroup;
}

bool CScreenPropsButtons::TransferDataFromWindow()
{
    if (!m_pHeight->GetValue(m_nHeight) || !m_pWidth->GetValue(m_nWidth))
        return false;
    return CScreenPropsEntryList::TransferDataFromWindow();
}

void CScreenPropsButtons::ExchangeScreenControls(bool bSave)
{
    CScreenPropsEntryList::ExchangeScreenControls(bSave);
    if (bSave) {
        m_Buttons.m_Height = m_nHeight;
        m_Buttons.m_Width = m_nWidth;
        return;
    }
    m_nHeight = m_Buttons.m_Height;
    m_nWidth = m_Buttons.m_Width;
    if (m_pHeight) {
        m_pHeight->SetValue(m_nHeight);
        m_pWidth->SetValue(m_nWidth);
    }
}

CScreenEntriesListCtrl* CScreenPropsButtons::CreateList(wxWindow* pParent, int nId)
{
    return new CButtonInfoListCtrl(pParent, nId, *m_pKind);
}

bool CScreenPropsButtons::RunEntryDialog(CObject& entry)
{
    return RunDialogOn<CScreenButtonProps, CButtonTextInfo>(entry);
}
