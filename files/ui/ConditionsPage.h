#pragma once
// What the Conditions pages of one and of several file entries share: the tree of operating systems and
// the tree of build configurations side by side, and the operating-system tree's expanded items, which
// the document keeps from one page to the next.

#include "common/ui/VLResizePropPage.h"

class CBuildConfigCheckTreeCtrl;
class CDesignDoc;
class COSCheckTreeCtrl;
class wxTreeEvent;

class CConditionsPage : public CVLResizePropPage {
public:
    static constexpr const char* kTitle = "Conditions";
    static constexpr const char* kHelpTopic = "FILE_PROP_CONDITIONS";

    void OnHelp() override;

    COSCheckTreeCtrl* GetOSTree() const { return m_pOSTree; }
    CBuildConfigCheckTreeCtrl* GetBuildConfigTree() const { return m_pConfigTree; }

protected:
    /// bTriState: the trees offer the third state ("leave as each entry has it").
    CConditionsPage(wxWindow* pParent, CDesignDoc& doc, bool bTriState);

    /// Expands the items the document remembers.
    void RestoreExpandedItems();
    void SaveExpandedItems();

    CDesignDoc& m_Doc;
    COSCheckTreeCtrl* m_pOSTree = nullptr;
    CBuildConfigCheckTreeCtrl* m_pConfigTree = nullptr;

private:
    void OnExpansionChanged(wxTreeEvent& event);
    bool m_bRestoring = false;
};
