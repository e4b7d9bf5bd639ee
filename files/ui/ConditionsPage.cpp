/*
 * Lays out the two check trees and ties the operating-system tree's expansion to
 * m_OSTreeItemStates in the document. Each expand or collapse by the user is saved at once, and
 * RestoreExpandedItems plays the saved state back. The constructor does not restore anything
 * itself; that is left to the derived pages.
 */
#include "files/ui/ConditionsPage.h"

#include "document/DesignDoc.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

CConditionsPage::CConditionsPage(wxWindow* pParent, CDesignDoc& doc, bool bTriState)
    : CVLResizePropPage(pParent, kTitle),
      m_Doc(doc)
{
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    auto* pOSBox = new wxStaticBoxSizer(wxVERTICAL, this, "Operating Systems");
    m_pOSTree = new COSCheckTreeCtrl(pOSBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(260, 300));
    pOSBox->Add(m_pOSTree, wxSizerFlags(1).Expand());
    auto* pConfigBox = new wxStaticBoxSizer(wxVERTICAL, this, "Build Configurations");
    m_pConfigTree = new CBuildConfigCheckTreeCtrl(pConfigBox->GetStaticBox(), &doc.m_Parts.m_BuildConfigs, wxID_ANY,
                                                  wxDefaultPosition, wxSize(220, 300));
    pConfigBox->Add(m_pConfigTree, wxSizerFlags(1).Expand());
    // The weights 3 and 2 share the width of the page between the trees as it is resized.
    pTop->Add(pOSBox, wxSizerFlags(3).Expand().Border());
    pTop->Add(pConfigBox, wxSizerFlags(2).Expand().Border());
    SetSizerAndFit(pTop);
    m_pOSTree->m_bTriState = bTriState ? TRUE : FALSE;
    m_pConfigTree->m_bTriState = bTriState ? TRUE : FALSE;
    m_pOSTree->Bind(wxEVT_TREE_ITEM_EXPANDED, &CConditionsPage::OnExpansionChanged, this);
    m_pOSTree->Bind(wxEVT_TREE_ITEM_COLLAPSED, &CConditionsPage::OnExpansionChanged, this);
}

void CConditionsPage::RestoreExpandedItems()
{
    // Expanding items raises the same events as the user's clicks. Without the flag the handler
    // would save a half-restored tree over the very states being read.
    m_bRestoring = true;
    m_pOSTree->RestoreItemStates(m_Doc.m_OSTreeItemStates);
    m_bRestoring = false;
}

void CConditionsPage::SaveExpandedItems()
{
    m_pOSTree->SaveItemStates(m_Doc.m_OSTreeItemStates);
}

void CConditionsPage::OnExpansionChanged(wxTreeEvent& event)
{
    // Kept as the author goes, so a page left with Cancel remembers its tree too.
    if (!m_bRestoring)
        SaveExpandedItems();
    // Skipping lets the tree's own handling of the event go on.
    event.Skip();
}

void CConditionsPage::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
