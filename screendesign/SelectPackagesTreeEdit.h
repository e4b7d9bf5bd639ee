#pragma once
// What the Select Packages page does to its screen's package tree without its window, over the shared
// package-tree editing: categories take the lowest of the screen's 128 category numbers that is free, and
// removing one gives its number back but keeps its texts; storing replaces the screen's tree by the
// working tree.

#include "screendesign/PackageTreeEditBase.h"

class CTSYScreenSelectPackages;

class CSelectPackagesTreeEdit : public CPackageTreeEditBase {
public:
    static constexpr int kTreeNumber = -99;

    /// Borrows both.
    CSelectPackagesTreeEdit(CTSYScreenSelectPackages& screen, CObList& packages);

    int GetTreeNumber() const override { return kTreeNumber; }
    /// -99 when all 128 are used.
    int GetNewCategoryNumber() const override;
    void Store() override;

protected:
    const CVLTreeNode* GetStoredTree() const override;
    CString GetCategoryNameID(int nNumber) const override;
    void TakeCategoryNumber(int nNumber) override;
    void ReleaseCategory(int nNumber) override;

private:
    CTSYScreenSelectPackages& m_SelectScreen;
};
