#pragma once
// The Conditions page shared by several selected files and folder references. A box shows checked or
// unchecked where every entry agrees and the third state where they differ; a box left in the third state
// leaves each entry as it was there.

#include "files/ui/ConditionsPage.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include <vector>

class CSetupFileData;

class CMultiPropConditions : public CConditionsPage {
public:
    CMultiPropConditions(wxWindow* pParent, CDesignDoc& doc, std::vector<CSetupFileData*> entries);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The leaf states the tree was given: the entries' own where they agree, else the third state.
    const OSTreeCheckStates& GetLeafStates() const { return m_LeafStates; }

private:
    OSTreeCheckStates LeafStatesOf(const CSetupFileData& entry);
    void ShowBuildConfigs();
    void TakeBuildConfigs();

    std::vector<CSetupFileData*> m_Entries;  // the caller's
    OSTreeCheckStates m_LeafStates{};
};
