/*
 * Edits the system requirements of a setup directly in the record given to the constructor.
 * Showing the page copies the record into the controls, and leaving it copies them back unless a
 * number is refused. The operating systems take a detour: the tree holds its own copy of the
 * condition and converts it to and from check marks.
 */
#include "settings/ui/SystemRequirementsPage.h"

#include "common/ui/SpinEdit.h"
#include "project/TSYSetupRequirements.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CSystemRequirementsPage::CSystemRequirementsPage(wxWindow* pBook, CDesignDoc& doc, CTSYSetupRequirements& requirements)
    : CSettingsPage(pBook, "System Requirements", doc, "REQUIREMENTS"),
      m_Requirements(requirements)
{
    // Only builds the controls; the values arrive when TransferDataToWindow runs.
    CreateControls();
}

void CSystemRequirementsPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    auto* pOSBox = new wxStaticBoxSizer(wxVERTICAL, this, "Operating systems");
    m_pOSTree = new COSCheckTreeCtrl(pOSBox->GetStaticBox(), ID_OS_TREE, wxDefaultPosition, wxSize(260, 300));
    pOSBox->Add(m_pOSTree, wxSizerFlags(1).Expand());
    pTop->Add(pOSBox, wxSizerFlags(1).Expand().Border());

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    auto* pCheckBox = new wxStaticBoxSizer(wxVERTICAL, this, "System check");
    wxWindow* pBox = pCheckBox->GetStaticBox();
    auto* pGrid = new wxFlexGridSizer(3, wxSize(8, 6));
    // Each call adds a label, an edit and a unit, which fill one row of the three-column grid. The
    // edit is passed by reference to its pointer, so the call also sets the member that the
    // transfer functions use.
    auto addRow = [&](const char* pszLabel, CSpinEdit*& pEdit, int nEditId, int nSpinId, int nSpinMax,
                      const char* pszUnit) {
        pGrid->Add(new wxStaticText(pBox, wxID_ANY, pszLabel), wxSizerFlags().CentreVertical());
        pEdit = new CSpinEdit(pBox, nEditId, nSpinId, 0, nSpinMax);
        pGrid->Add(pEdit, wxSizerFlags());
        pGrid->Add(new wxStaticText(pBox, wxID_ANY, pszUnit), wxSizerFlags().CentreVertical());
    };
    addRow("Minimum &memory:", m_pMemory, ID_MEMORY_EDIT, ID_MEMORY_SPIN, kMaxSize, "megabytes");
    addRow("Screen &width:", m_pWidth, ID_WIDTH_EDIT, ID_WIDTH_SPIN, kMaxSize, "pixels");
    addRow("Screen &height:", m_pHeight, ID_HEIGHT_EDIT, ID_HEIGHT_SPIN, kMaxSize, "pixels");
    addRow("&Color depth:", m_pColorDepth, ID_COLOR_DEPTH_EDIT, ID_COLOR_DEPTH_SPIN, kMaxColorDepth, "bits per pixel");
    pCheckBox->Add(pGrid, wxSizerFlags().Border());
    m_pAdmin = new wxCheckBox(pBox, ID_ADMIN_CHECK, "Require &administrator rights");
    pCheckBox->Add(m_pAdmin, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pRight->Add(pCheckBox, wxSizerFlags().Expand());

    auto* pActionBox = new wxStaticBoxSizer(wxVERTICAL, this, "When a requirement is not met");
    // Starts the group that the stop button joins, so checking one clears the other.
    m_pWarn = new wxRadioButton(pActionBox->GetStaticBox(), ID_WARN_RADIO, "&Warn the user and continue",
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pStop = new wxRadioButton(pActionBox->GetStaticBox(), ID_STOP_RADIO, "Tell the user and &stop the setup");
    pActionBox->Add(m_pWarn, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pActionBox->Add(m_pStop, wxSizerFlags().Border());
    pRight->Add(pActionBox, wxSizerFlags().Expand().Border(wxTOP));
    pTop->Add(pRight, wxSizerFlags().Expand().Border(wxTOP | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CSystemRequirementsPage::TransferDataToWindow()
{
    // Any nonzero value shows as checked, but reading the page back stores exactly 1.
    m_pAdmin->SetValue(m_Requirements.m_AdminReq != 0);
    m_pColorDepth->SetValue(m_Requirements.m_ColorDepth);
    m_pMemory->SetValue(m_Requirements.m_RAM);
    m_pHeight->SetValue(m_Requirements.m_ScreenHeight);
    m_pWidth->SetValue(m_Requirements.m_ScreenWidth);
    m_pWarn->SetValue(m_Requirements.m_Action == REQUIREMENT_WARN_AND_CONTINUE);
    m_pStop->SetValue(m_Requirements.m_Action == REQUIREMENT_STOP);
    // The tree needs its condition before it can set the check marks, so the copy comes first.
    m_pOSTree->m_OSCondition.Copy(m_Requirements.m_OSCond);
    m_pOSTree->ConditionToChecks();
    m_pOSTree->Expand(m_pOSTree->GetRootItem());
    return true;
}

// In the order of the framework's exchange: the first value refused keeps the page open.
bool CSystemRequirementsPage::TransferDataFromWindow()
{
    // The numbers wait in locals until all four have been accepted. A refused height therefore
    // leaves the record's four old numbers in place, rather than a mixture of old and new.
    int nDepth = 0;
    int nMemory = 0;
    int nHeight = 0;
    int nWidth = 0;
    m_Requirements.m_AdminReq = m_pAdmin->GetValue() ? 1 : 0;
    // The test stops at the first refusal, so at most one field is complained about at a time.
    // With a memory of 40000, above the limit of 32000, height and width are not read at all. The
    // colour depth is read without a range: 256 limits only its spin control.
    if (!m_pColorDepth->GetValue(nDepth) || !m_pMemory->GetValue(nMemory, 0, kMaxSize) ||
        !m_pHeight->GetValue(nHeight, 0, kMaxSize) || !m_pWidth->GetValue(nWidth, 0, kMaxSize))
        return false;
    m_Requirements.m_ColorDepth = nDepth;
    m_Requirements.m_RAM = nMemory;
    m_Requirements.m_ScreenHeight = nHeight;
    m_Requirements.m_ScreenWidth = nWidth;
    // The stop button alone decides; without it the record gets warn and continue.
    m_Requirements.m_Action = m_pStop->GetValue() ? REQUIREMENT_STOP : REQUIREMENT_WARN_AND_CONTINUE;
    // The check marks must be turned into the tree's condition before it is copied; otherwise the
    // record would get the condition from before the user's changes.
    m_pOSTree->ChecksToCondition();
    m_Requirements.m_OSCond.Copy(m_pOSTree->m_OSCondition);
    return true;
}
