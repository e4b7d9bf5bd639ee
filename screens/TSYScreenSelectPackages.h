#pragma once
// The Select Packages screen (kind 145): the top instructions (203), the package tree control (1000), a
// description area (200) at the tree's right and the total space required (208) below it. The categories
// in use are numbered 0 to 127 in the order of adding; their names and descriptions are messages.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 Descriptions,
// int32 TotalSize, int32 category count, that many int32 category numbers, the package tree (CPackageTree
// form). PackageShowType is not stored there.
// XML kind elements: "Descriptions", "TotalSize", "PackageShowType", "NumCategories", "Category0" ...,
// and "packages" when the tree has a root.

#include "screens/PackageTree.h"
#include "screens/ScreenItemSlots.h"
#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenSelectPackages : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenSelectPackages)
public:
    static constexpr int kMaxCategories = 128;

    /// PackageShowType 1, an empty tree; then ResetToDefaults.
    CTSYScreenSelectPackages();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, no descriptions or total size, no tree, no categories, then the four
    /// controls. PackageShowType stays.
    void ResetToDefaults() override;
    /// The base's, then the tree is freed.
    void Clear() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// The base's paint, then the frame round the description area when it is shown.
    void Paint(ICanvas* pCanvas, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;
    /// Drops both texts of every category not in use from every table.
    void RemoveUnusedMessageIDs() override;
    /// Adds both texts of every category not in use where a table lacks them ("Category%.2d").
    void AddItemMessageIDs() override;

    /// FALSE when all 128 are used; duplicates are not checked.
    BOOL AddCategoryIndex(int nNumber) { return m_Categories.Add(nNumber); }
    void RemoveCategoryIndex(int nNumber) { m_Categories.Remove(nNumber); }
    /// The lowest number 0 to 127 not in use, else -99.
    int GetFreeCategoryIndex() const { return m_Categories.GetFreeNumber(); }
    BOOL HasCategoryIndex(int nNumber) const { return m_Categories.IsUsed(nNumber); }
    const CScreenItemSlots& GetCategories() const { return m_Categories; }
    /// "IDS_CTRL_CATEGORY_NAME_%.3d" and "IDS_CTRL_CATEGORY_DESCRIPTION_%.3d" of the number + 1.
    static CString GetCategoryNameID(int nNumber);
    static CString GetCategoryDescriptionID(int nNumber);

    CVLTreeNode* GetPackageTree() const { return m_PackageTree.GetRoot(); }
    /// Keeps the root (the screen owns it); the caller has freed the old tree.
    void SetPackageTree(CVLTreeNode* pRoot) { m_PackageTree.SetRoot(pRoot); }
    void FreePackageTree() { m_PackageTree.Clear(); }
    CPackageTree& GetPackageTreeHolder() { return m_PackageTree; }
    const CRect& GetDescriptionFrame() const { return m_rcDescriptionFrame; }

    BOOL m_Descriptions = FALSE;
    BOOL m_TotalSize = FALSE;
    /// Which packages the property page offers: 0 all, 1 only those not in the tree yet.
    std::int32_t m_PackageShowType = 1;

private:
    CScreenItemSlots m_Categories{kMaxCategories};
    CPackageTree m_PackageTree;
    CRect m_rcDescriptionFrame;
};
