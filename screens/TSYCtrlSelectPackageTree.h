#pragma once
// The package-tree control (control type 8): a tree of categories and packages on a Select Packages screen
// (the screen's tree) or on a Custom screen (the tree the screen keeps for this control). On a Custom
// screen it also keeps the numbers of its own categories.
//
// Binary form after the base part: int32 version 1 (ignored when loading), the category numbers as a
// 32-bit word list (count, then each number).
// XML after the base part: "CtrlIDList" with one "CtrlIDList" child per category number, only when there is
// one.
// While its window exists the control holds the items the window shows (GetWindowItems): copies of the
// tree's nodes with their names, descriptions and check states, packages no longer in the project left out.

#include "screens/PackageTree.h"
#include "screens/TSYCtrlBase.h"

#include "platform/mfc/DWordArray.h"

class CTSYCtrlSelectPackageTree : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlSelectPackageTree)
public:
    /// The window's item data of a category carries this plus the category number.
    static constexpr int kCategoryItemBase = 1100;

    CTSYCtrlSelectPackageTree();
    ~CTSYCtrlSelectPackageTree() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    /// Only on a Select Packages or Custom screen: fills the window's items from the tree and creates the
    /// window (hidden). False without a screen or a canvas, on another kind of screen, or when the window
    /// cannot be created.
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    /// The base's, then the names and descriptions of its categories. A null screen is refused.
    void RemoveMessageIDs(CTSYScreenBase* pScreen) override;

    /// The lowest number from 0 upward that its list lacks.
    int GetFirstFreeCategoryNumber() const;
    /// Appends the number unless the list holds it.
    void AddCategoryNumber(int nNumber);
    void RemoveCategoryNumber(int nNumber);
    void GetCategoryNumbers(CDWordArray& list, BOOL bEmptyFirst) const;
    void SetCategoryNumbers(const CDWordArray& list);
    const CDWordArray& GetCategoryNumberList() const { return m_CategoryNumbers; }

    /// The ids of a category of a tree: tree -99 is a Select Packages screen's ("IDS_CTRL_CATEGORY_NAME_%.3d"
    /// of category + 1), any other number the item number of a Custom screen's package-tree control
    /// ("IDS_CTRL_CATEGORY_NAME_%02d_%.3d" of tree, category + 1); the description ids likewise.
    static CString FormatCategoryNameID(int nTree, int nCategory);
    static CString FormatCategoryDescriptionID(int nTree, int nCategory);
    /// The ids of FormatCategoryNameID for this control: a Custom screen's tree, else the screen's.
    CString GetCategoryNameID(int nCategory) const;
    CString GetCategoryDescriptionID(int nCategory) const;
    /// The tree of the screen the control belongs to; null without one.
    CPackageTree* GetPackageTree() const;

    /// What the window shows: a copy of the tree filled for display (empty while there is no window).
    const CPackageTree& GetWindowItems() const { return m_WindowItems; }
    /// Builds the items the window shows from the control's tree in the screen's current language.
    void FillWindowItems();
    /// The window's check states on its way out: outside design mode the screen's tree for this control
    /// becomes the given tree; otherwise, or without a tree to replace, the given tree is freed.
    void TakeStateTree(CVLTreeNode* pRoot);

private:
    CVLTreeNode* FillNodes(const CVLTreeNode* pNode, bool& bStop) const;

    CDWordArray m_CategoryNumbers;
    CPackageTree m_WindowItems;
};
