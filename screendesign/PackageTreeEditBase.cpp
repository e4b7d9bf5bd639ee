/*
 * Holds the working copy of a package tree while a dialog or page edits it, and leaves the storing
 * to derived classes. Load fills the tree, the edit calls change it around its current selection,
 * and the derived class is told of each category number taken or released. Editing one package
 * runs from BeginPackageEdit, which takes two backups, to CancelPackageEdit, which plays them
 * back.
 */
#include "screendesign/PackageTreeEditBase.h"

#include "screens/TSYScreenBase.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"

CPackageTreeEditBase::CPackageTreeEditBase(CTSYScreenBase& screen, CObList& packages)
    : m_Screen(screen),
      m_Packages(packages)
{}

void CPackageTreeEditBase::Load()
{
    // The tree's own Load adds to what is there, so a second call would double the items without
    // this.
    m_Tree.Clear();
    m_Tree.Load(GetStoredTree(), m_Packages);
}

CString CPackageTreeEditBase::GetLabel(ItemId item) const
{
    const CPackageTreeData* pData = m_Tree.GetData(item);
    if (!pData)
        return CString();
    if (pData->m_type != PACKAGE_NODE_CATEGORY)
        return pData->m_CtrlID;
    return m_Screen.GetLanguageManager().GetMessageText(GetCategoryNameID(pData->m_nCtrlID));
}

std::vector<CTSYPackage*> CPackageTreeEditBase::GetListedPackages() const
{
    if (!m_Screen.GetLanguageManager().HasCurrentLanguage())
        return {};
    return m_Tree.GetListedPackages(m_Packages, m_nShowMode);
}

CPackageTreeEditBase::ItemId CPackageTreeEditBase::AddCategory(int nNumber, const CPackageTreeData& flags)
{
    CPackageTreeData data;
    data.m_type = PACKAGE_NODE_CATEGORY;
    data.m_nCtrlID = nNumber;
    data.m_Install = flags.m_Install;
    data.m_Enabled = flags.m_Enabled;
    data.m_Expanded = flags.m_Expanded;
    // The target follows the selection, so it is read before Select changes it. A refused insert
    // takes no number.
    const ItemId parent = m_Tree.GetCategoryTarget();
    const ItemId item = m_Tree.InsertItem(parent, data);
    if (item != CPackageTreeModel::kNoItem)
        TakeCategoryNumber(nNumber);
    m_Tree.Select(parent);
    return item;
}

void CPackageTreeEditBase::AddPackages(const std::vector<const CTSYPackage*>& packages)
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

void CPackageTreeEditBase::RemoveSelected()
{
    // The callback runs for every item of the subtree, children before parents, so nested
    // categories give back their numbers too.
    m_Tree.DeleteItem(m_Tree.GetSelected(), [this](const CPackageTreeData& data) {
        if (data.m_type == PACKAGE_NODE_CATEGORY)
            ReleaseCategory(data.m_nCtrlID);
    });
}

void CPackageTreeEditBase::TakeOutSelected()
{
    // No callback is needed, since a package holds no category number.
    if (m_Tree.IsPackage(m_Tree.GetSelected()))
        m_Tree.DeleteItem(m_Tree.GetSelected());
}

void CPackageTreeEditBase::BackUpTexts()
{
    (void)m_TextsBackup.Store(m_Screen.GetLanguageFiles());
}

void CPackageTreeEditBase::RestoreTexts()
{
    if (!m_TextsBackup.HasCopy())
        return;
    CObList& tables = m_Screen.GetLanguageFiles();
    // Emptied because Restore reads into an empty list. Pointers to the old tables are dead from
    // here on, so the manager is given the refilled list afterwards.
    while (!tables.IsEmpty())
        delete static_cast<CTSYLanguageFile*>(tables.RemoveHead());
    (void)m_TextsBackup.Restore(tables);  // the form these tables wrote a moment ago
    m_Screen.GetLanguageManager().SetLanguageFiles(&tables);
}

CTSYPackage* CPackageTreeEditBase::BeginPackageEdit(ItemId item)
{
    const CTSYLanguageFile* pTable = m_Screen.GetLanguageManager().GetCurrentLanguageFile();
    const CPackageTreeData* pData = m_Tree.GetData(item);
    CTSYPackage* pPackage = pData && pTable && m_Tree.IsPackage(item) ? FindPackage(pData->m_CtrlID) : nullptr;
    if (!pPackage)
        return nullptr;
    pPackage->m_LanguageAccess.SelectLanguage(pTable->m_Language.m_Primary, pTable->m_Language.m_Secondary);
    (void)m_PackageBackup.Store(*pPackage);
    // There is one slot for each backup, so beginning another edit replaces what the last one
    // kept.
    BackUpTexts();
    return pPackage;
}

void CPackageTreeEditBase::CancelPackageEdit(CTSYPackage& package)
{
    if (m_PackageBackup.HasCopy())
        (void)m_PackageBackup.Restore(package);
    RestoreTexts();
}

CTSYPackage* CPackageTreeEditBase::FindPackage(const CString& strID) const
{
    for (auto* pPackage : ObjectsOf<CTSYPackage>(m_Packages)) {
        if (pPackage->m_ID == strID)
            return pPackage;
    }
    return nullptr;
}
