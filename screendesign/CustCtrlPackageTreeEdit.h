#pragma once
// What the package-tree control's dialog does without its window, over the shared package-tree editing:
// the control's stored package tree and its category numbers, which OK stores into the screen and the
// control. Categories take the lowest number the control does not use; removing one frees its number and
// takes its name and description out of every language.

#include "screendesign/PackageTreeEditBase.h"

#include "platform/mfc/DWordArray.h"

class CTSYCtrlSelectPackageTree;
class CTSYScreenCustom;

class CCustCtrlPackageTreeEdit : public CPackageTreeEditBase {
public:
    /// Borrows all three; copies the control's category numbers.
    CCustCtrlPackageTreeEdit(CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen, CObList& packages);

    const CDWordArray& GetCategoryNumbers() const { return m_Numbers; }
    /// The control's item number.
    int GetTreeNumber() const override;
    int GetNewCategoryNumber() const override;
    /// OK: the numbers to the control, the working tree in place of the screen's stored tree.
    void Store() override;

protected:
    const CVLTreeNode* GetStoredTree() const override;
    CString GetCategoryNameID(int nNumber) const override;
    void TakeCategoryNumber(int nNumber) override;
    void ReleaseCategory(int nNumber) override;

private:
    CTSYCtrlSelectPackageTree& m_Ctrl;
    CTSYScreenCustom& m_Custom;
    CDWordArray m_Numbers;
};
