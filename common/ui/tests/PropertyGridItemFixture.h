#pragma once
// A shown property grid with one item of the test's, whose changes the test counts and can veto.

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

class CPropertyGridItemFixture : public testing::Test {
protected:
    void TearDown() override
    {
        // At once, not at the next idle time: the grid commits a pending edit as it goes, and its
        // handlers and bound variable belong to this fixture.
        m_pFrame->Hide();
        delete m_pFrame;
    }

    /// Puts the item in a new grid in a new shown frame of the title.
    void ShowGrid(const wxString& strTitle, wxPGProperty* pItem)
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, strTitle, wxDefaultPosition, wxSize(400, 300));
        m_pGrid = new wxPropertyGrid(m_pFrame, wxID_ANY);
        m_pGrid->Append(pItem);
        // The grid's own failure box would wait for a user; a page reports through the seam instead.
        m_pGrid->SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
        m_pGrid->Bind(wxEVT_PG_CHANGING, [this](wxPropertyGridEvent& event) {
            if (m_bVeto)
                event.Veto();
        });
        m_pGrid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent&) { ++m_nChanged; });
        m_pFrame->Show();
    }

    /// Selects the item and presses the button of its in-place editor, as the user does.
    void PressButton(wxPGProperty* pItem)
    {
        ASSERT_TRUE(m_pGrid->SelectProperty(pItem, true));
        wxWindow* pButton = m_pGrid->GetEditorControlSecondary();
        ASSERT_NE(pButton, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGrid* m_pGrid = nullptr;
    bool m_bVeto = false;
    int m_nChanged = 0;
};
