#pragma once
// What the two package-tree editors share without their windows (the package-tree control's dialog on a
// Custom screen and the Select Packages page): the working tree read from the stored one, each item's
// label, the package list beside the tree, adding categories and packages, removing and taking out,
// and the backups an item's editing is cancelled back to. Where the category numbers live, what removing
// a category does to its texts and where the tree is stored is each editor's own.

#include "screendesign/MemoryBackup.h"
#include "screendesign/PackageTreeModel.h"

#include "platform/mfc/String.h"

#include <vector>

class CObList;
class CTSYPackage;
class CTSYScreenBase;
class CVLTreeNode;

class CPackageTreeEditBase {
public:
    using ItemId = CPackageTreeModel::ItemId;

    virtual ~CPackageTreeEditBase() = default;

    CPackageTreeModel& GetTree() { return m_Tree; }
    const CPackageTreeModel& GetTree() const { return m_Tree; }
    CTSYScreenBase& GetScreen() const { return m_Screen; }
    /// The tree number of the categories' message ids (-99 for a Select Packages screen).
    virtual int GetTreeNumber() const = 0;

    /// The working tree from the stored tree; no item selected.
    void Load();
    /// What an item shows: a category's name in the screen's current table, a package's ID.
    CString GetLabel(ItemId item) const;
    /// The project's packages the list offers; none without a current table.
    std::vector<CTSYPackage*> GetListedPackages() const;

    /// The number a new category takes; negative when none is free.
    virtual int GetNewCategoryNumber() const = 0;
    /// Inserts the category (its flags from the values given) beside a selected package or under the
    /// selected category, takes its number and selects the item it went under.
    ItemId AddCategory(int nNumber, const CPackageTreeData& flags);
    /// Packages into the package target, in order; the target is selected.
    void AddPackages(const std::vector<const CTSYPackage*>& packages);
    /// The selected item with everything below it; categories give back their numbers.
    void RemoveSelected();
    /// The selected item when it is a package.
    void TakeOutSelected();

    /// Keeps the screen's language tables for a cancelled item edit.
    void BackUpTexts();
    void RestoreTexts();
    /// The project package of a package item, its texts following the screen's current language and
    /// kept for a cancelled edit; null without one or without a current table.
    CTSYPackage* BeginPackageEdit(ItemId item);
    /// Reads the package and the screen's tables back.
    void CancelPackageEdit(CTSYPackage& package);

    /// The working tree (and the numbers) in place of the stored ones.
    virtual void Store() = 0;

    int m_nShowMode = CPackageTreeModel::SHOW_ALL_PACKAGES;

protected:
    /// Borrows both.
    CPackageTreeEditBase(CTSYScreenBase& screen, CObList& packages);

    virtual const CVLTreeNode* GetStoredTree() const = 0;
    virtual CString GetCategoryNameID(int nNumber) const = 0;
    virtual void TakeCategoryNumber(int nNumber) = 0;
    virtual void ReleaseCategory(int nNumber) = 0;

    CTSYScreenBase& m_Screen;
    CObList& m_Packages;
    CPackageTreeModel m_Tree;

private:
    CTSYPackage* FindPackage(const CString& strID) const;

    CMemoryBackup m_TextsBackup;
    CMemoryBackup m_PackageBackup;
};
