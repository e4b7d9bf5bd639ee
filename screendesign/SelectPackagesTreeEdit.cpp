#include "screendesign/SelectPackagesTreeEdit.h"

#include "screens/TSYScreenSelectPackages.h"
#include "screens/VLTreeNode.h"

CSelectPackagesTreeEdit::CSelectPackagesTreeEdit(CTSYScreenSelectPackages& screen, CObList& packages)
    : CPackageTreeEditBase(screen, packages),
      m_SelectScreen(screen)
{}

int CSelectPackagesTreeEdit::GetNewCategoryNumber() const
{
    return m_SelectScreen.GetFreeCategoryIndex();
}

const CVLTreeNode* CSelectPackagesTreeEdit::GetStoredTree() const
{
    return m_SelectScreen.GetPackageTree();
}

CString CSelectPackagesTreeEdit::GetCategoryNameID(int nNumber) const
{
    return CTSYScreenSelectPackages::GetCategoryNameID(nNumber);
}

void CSelectPackagesTreeEdit::TakeCategoryNumber(int nNumber)
{
    (void)m_SelectScreen.AddCategoryIndex(nNumber);
}

void CSelectPackagesTreeEdit::ReleaseCategory(int nNumber)
{
    m_SelectScreen.RemoveCategoryIndex(nNumber);
}

void CSelectPackagesTreeEdit::Store()
{
    m_SelectScreen.FreePackageTree();
    m_SelectScreen.SetPackageTree(m_Tree.BuildStoredTree());
}
