/*
 * Ties the shared package-tree editing to one control: the control supplies the category numbers
 * and the number its message ids carry, while the screen holds the stored tree and the texts. The
 * numbers are worked on as a copy, so nothing reaches the control before Store; the texts of a
 * removed category, by contrast, leave the screen at once.
 */
#include "screendesign/CustCtrlPackageTreeEdit.h"

#include "screens/NumberLists.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"
#include "screens/VLTreeNode.h"

CCustCtrlPackageTreeEdit::CCustCtrlPackageTreeEdit(CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen,
                                                   CObList& packages)
    : CPackageTreeEditBase(screen, packages),
      m_Ctrl(ctrl),
      m_Custom(screen)
{
    ctrl.GetCategoryNumbers(m_Numbers, TRUE);
}

int CCustCtrlPackageTreeEdit::GetTreeNumber() const
{
    return m_Ctrl.GetItemNumber();
}

const CVLTreeNode* CCustCtrlPackageTreeEdit::GetStoredTree() const
{
    return m_Custom.GetCtrlPackageTree(m_Ctrl.GetID());
}

CString CCustCtrlPackageTreeEdit::GetCategoryNameID(int nNumber) const
{
    return CTSYCtrlSelectPackageTree::FormatCategoryNameID(GetTreeNumber(), nNumber);
}

int CCustCtrlPackageTreeEdit::GetNewCategoryNumber() const
{
    return FindFirstFreeNumber(m_Numbers);
}

void CCustCtrlPackageTreeEdit::TakeCategoryNumber(int nNumber)
{
    m_Numbers.InsertAt(0, static_cast<DWORD>(nNumber));
}

void CCustCtrlPackageTreeEdit::ReleaseCategory(int nNumber)
{
    (void)RemoveNumberFromList(m_Numbers, nNumber);
    m_Custom.RemoveMessageID(CTSYCtrlSelectPackageTree::FormatCategoryNameID(GetTreeNumber(), nNumber));
    m_Custom.RemoveMessageID(CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(GetTreeNumber(), nNumber));
}

void CCustCtrlPackageTreeEdit::Store()
{
    m_Ctrl.SetCategoryNumbers(m_Numbers);
    const int nID = m_Ctrl.GetID();
    // The tree is built after this test, so none is allocated when the screen has no entry for the
    // control; the numbers have gone to the control by then either way.
    if (!m_Custom.FindCtrlInfo(nID))
        return;
    m_Custom.FreeCtrlPackageTree(nID);
    m_Custom.SetCtrlPackageTree(nID, m_Tree.BuildStoredTree());
}
