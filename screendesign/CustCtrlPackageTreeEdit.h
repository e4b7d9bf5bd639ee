#pragma once
// What the package-tree control's dialog does without its window: the working tree of the control's
// stored package tree, the control's category numbers, the category texts in the screen's language
// tables, the package list beside the tree, the backups an item's editing is cancelled back to, and what
// OK stores. Categories take the lowest number the control does not use; removing one frees its number
// and takes its name and description out of every language.

#include "screendesign/MemoryBackup.h"
#include "screendesign/PackageTreeModel.h"

#include "platform/mfc/DWordArray.h"
#include "platform/mfc/String.h"

#include <vector>

class CObList;
class CTSYCtrlSelectPackageTree;
class CTSYPackage;
class CTSYScreenCustom;

class CCustCtrlPackageTreeEdit {
public:
    using ItemId = CPackageTreeModel::ItemId;

    /// Borrows all three; copies the control's category numbers.
    CCustCtrlPackageTreeEdit(CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen, CObList& packages);

    CPackageTreeModel& GetTree() { return m_Tree; }
    const CPackageTreeModel& GetTree() const { return m_Tree; }
    const CDWordArray& GetCategoryNumbers() const { return m_Numbers; }
    /// The control's item number: the tree number of its categories' message ids.
    int GetTreeNumber() const;

    /// The working tree from the control's stored tree; no item selected.
    void Load();
    /// What an item shows: a category's name in the screen's current table, a package's ID.
    CString GetLabel(ItemId item) const;
    /// The project's packages the list offers; none without a current table.
    std::vector<CTSYPackage*> GetListedPackages() const;

    /// The number a new category takes.
    int GetNewCategoryNumber() const;
    /// Inserts the category (its flags from the values given) beside a selected package or under the
    /// selected category, takes its number and selects the item it went under.
    ItemId AddCategory(int nNumber, const CPackageTreeData& flags);
    /// Packages into the package target, in order; the target is selected.
    void AddPackages(const std::vector<const CTSYPackage*>& packages);
    /// The selected item with everything below it; categories give back their numbers and texts.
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

    /// OK: the numbers to the control, the working tree in place of the screen's stored tree.
    void Store();

    int m_nShowMode = CPackageTreeModel::SHOW_ALL_PACKAGES;

private:
    CTSYPackage* FindPackage(const CString& strID) const;
    void ReleaseCategory(int nNumber);

    CTSYCtrlSelectPackageTree& m_Ctrl;
    CTSYScreenCustom& m_Screen;
    CObList& m_Packages;
    CPackageTreeModel m_Tree;
    CDWordArray m_Numbers;
    CMemoryBackup m_TextsBackup;
    CMemoryBackup m_PackageBackup;
};
