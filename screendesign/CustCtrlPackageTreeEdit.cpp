#include "screendesign/CustCtrlPackageTreeEdit.h"

#include "screens/NumberLists.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"
#include "screens/VLTreeNode.h"

#include "platform/mfc/ObList.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"

CCustCtrlPackageTreeEdit::CCustCtrlPackageTreeEdit(CTSYCtrlSelectPackageTree& ctrl, CTSYScreenCustom& screen,
                                                   CObList& packages)
    : m_Ctrl(ctrl),
      m_Screen(screen),
      m_Packages(packages)
{
    ctrl.GetCategoryNumbers(m_Numbers, TRUE);
}

int CCustCtrlPackageTreeEdit::GetTreeNumber() const
{
    return m_Ctrl.GetItemNumber();
}

void CCustCtrlPackageTreeEdit::Load()
{
    m_Tree.Clear();
    m_Tree.Load(m_Screen.GetCtrlPackageTree(m_Ctrl.GetID()), m_Packages);
}

CString CCustCtrlPackageTreeEdit::GetLabel(ItemId item) const
{
    const CPackageTreeData* pData = m_Tree.GetData(item);
    if (!pData)
        return CString();
    if (pData->m_type != PACKAGE_NODE_CATEGORY)
        return pData->m_CtrlID;
    return m_Screen.GetLanguageManager().GetMessageText(
        CTSYCtrlSelectPackageTree::FormatCategoryNameID(GetTreeNumber(), pData->m_nCtrlID));
}

std::vector<CTSYPackage*> CCustCtrlPackageTreeEdit::GetListedPackages() const
{
    if (!m_Screen.GetLanguageManager().HasCurrentLanguage())
        return {};
    return m_Tree.GetListedPackages(m_Packages, m_nShowMode);
}

int CCustCtrlPackageTreeEdit::GetNewCategoryNumber() const
{
    return FindFirstFreeNumber(m_Numbers);
}

CCustCtrlPackageTreeEdit::ItemId CCustCtrlPackageTreeEdit::AddCategory(int nNumber, const CPackageTreeData& flags)
{
    CPackageTreeData data;
    data.m_type = PACKAGE_NODE_CATEGORY;
    data.m_nCtrlID = nNumber;
    data.m_Install = flags.m_Install;
    data.m_Enabled = flags.m_Enabled;
    data.m_Expanded = flags.m_Expanded;
    const ItemId parent = m_Tree.GetCategoryTarget();
    const ItemId item = m_Tree.InsertItem(parent, data);
    if (item != CPackageTreeModel::kNoItem)
        m_Numbers.InsertAt(0, static_cast<DWORD>(nNumber));
    m_Tree.Select(parent);
    return item;
}

void CCustCtrlPackageTreeEdit::AddPackages(const std::vector<const CTSYPackage*>& packages)
{
    const ItemId target = m_Tree.GetPackageTarget();
    for (const CTSYPackage* pPackage : packages) {
        CPackageTreeData data;
        data.m_type = PACKAGE_NODE_PACKAGE;
        data.m_CtrlID = pPackage->m_ID;
        m_Tree.InsertItem(target, data);
    }
    m_Tree.Select(target);
}

void CCustCtrlPackageTreeEdit::RemoveSelected()
{
    m_Tree.DeleteItem(m_Tree.GetSelected(), [this](const CPackageTreeData& data) {
        if (data.m_type == PACKAGE_NODE_CATEGORY)
            ReleaseCategory(data.m_nCtrlID);
    });
}

void CCustCtrlPackageTreeEdit::ReleaseCategory(int nNumber)
{
    (void)RemoveNumberFromList(m_Numbers, nNumber);
    m_Screen.RemoveMessageID(CTSYCtrlSelectPackageTree::FormatCategoryNameID(GetTreeNumber(), nNumber));
    m_Screen.RemoveMessageID(CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(GetTreeNumber(), nNumber));
}

void CCustCtrlPackageTreeEdit::TakeOutSelected()
{
    if (m_Tree.IsPackage(m_Tree.GetSelected()))
        m_Tree.DeleteItem(m_Tree.GetSelected());
}

void CCustCtrlPackageTreeEdit::BackUpTexts()
{
    (void)m_TextsBackup.Store(m_Screen.GetLanguageFiles());
}

void CCustCtrlPackageTreeEdit::RestoreTexts()
{
    if (!m_TextsBackup.HasCopy())
        return;
    CObList& tables = m_Screen.GetLanguageFiles();
    while (!tables.IsEmpty())
        delete static_cast<CTSYLanguageFile*>(tables.RemoveHead());
    (void)m_TextsBackup.Restore(tables);  // the form these tables wrote a moment ago
    m_Screen.GetLanguageManager().SetLanguageFiles(&tables);
}

CTSYPackage* CCustCtrlPackageTreeEdit::BeginPackageEdit(ItemId item)
{
    const CTSYLanguageFile* pTable = m_Screen.GetLanguageManager().GetCurrentLanguageFile();
    const CPackageTreeData* pData = m_Tree.GetData(item);
    CTSYPackage* pPackage = pData && pTable && m_Tree.IsPackage(item) ? FindPackage(pData->m_CtrlID) : nullptr;
    if (!pPackage)
        return nullptr;
    pPackage->m_LanguageAccess.SelectLanguage(pTable->m_Language.m_Primary, pTable->m_Language.m_Secondary);
    (void)m_PackageBackup.Store(*pPackage);
    BackUpTexts();
    return pPackage;
}

void CCustCtrlPackageTreeEdit::CancelPackageEdit(CTSYPackage& package)
{
    if (m_PackageBackup.HasCopy())
        (void)m_PackageBackup.Restore(package);
    RestoreTexts();
}

CTSYPackage* CCustCtrlPackageTreeEdit::FindPackage(const CString& strID) const
{
    for (POSITION pos = m_Packages.GetHeadPosition(); pos;) {
        auto* pPackage = static_cast<CTSYPackage*>(m_Packages.GetNext(pos));
        if (pPackage->m_ID == strID)
            return pPackage;
    }
    return nullptr;
}

void CCustCtrlPackageTreeEdit::Store()
{
    m_Ctrl.SetCategoryNumbers(m_Numbers);
    const int nID = m_Ctrl.GetID();
    if (!m_Screen.FindCtrlInfo(nID))
        return;
    m_Screen.FreeCtrlPackageTree(nID);
    m_Screen.SetCtrlPackageTree(nID, m_Tree.BuildStoredTree());
}
