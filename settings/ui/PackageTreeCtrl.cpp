#include "settings/ui/PackageTreeCtrl.h"

#include "common/ui/ProgramPictureLoader.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "settings/PackageTreeText.h"
#include "shell/ProgramPictures.h"

#include <wx/imaglist.h>

namespace {

enum EImage : int { IMAGE_PACKAGE = 0, IMAGE_PACKAGE_OPEN = 1, IMAGE_FILE = 2 };

// The tree's item data: a package or a file, not owned.
class CItemData : public wxTreeItemData {
public:
    explicit CItemData(CTSYPackage* pPackage) : m_pPackage(pPackage) {}
    explicit CItemData(CSetupFileData* pFile) : m_pFile(pFile) {}
    CTSYPackage* m_pPackage = nullptr;
    CSetupFileData* m_pFile = nullptr;
};

}  // namespace

CPackageTreeCtrl::CPackageTreeCtrl(wxWindow* pParent, wxWindowID nId, const CObList& archiveFiles,
                                   const CObList& externalFiles, const CTSYLanguageMap* pDefaultLanguage)
    : CNativeTreeCtrl(pParent, nId, wxDefaultPosition, wxSize(320, 300),
                      wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_LINES_AT_ROOT, false),
      m_ArchiveFiles(archiveFiles),
      m_ExternalFiles(externalFiles),
      m_pDefaultLanguage(pDefaultLanguage)
{
    if (wxImageList* pImages = CProgramPictureLoader::CreateImageList(BITMAP_PACKAGE_TREE, CProgramPictures::kMagenta))
        AssignImageList(pImages);
    AddRoot(wxEmptyString);
    Bind(wxEVT_LEFT_DOWN, &CPackageTreeCtrl::OnLeftDown, this);
    Bind(wxEVT_TREE_ITEM_GETTOOLTIP, &CPackageTreeCtrl::OnToolTip, this);
    EnableItemTips();
}

wxTreeItemId CPackageTreeCtrl::InsertPackageItem(CTSYPackage* pPackage, const CString& strFilesOf,
                                                 const wxTreeItemId& before)
{
    if (!pPackage)
        return wxTreeItemId();
    const wxTreeItemId root = GetRootItem();
    wxTreeItemId item;
    if (before.IsOk()) {
        const wxTreeItemId previous = GetPrevSibling(before);
        item = previous.IsOk() ? InsertItem(root, previous, ToWx(pPackage->m_ID), IMAGE_PACKAGE)
                               : PrependItem(root, ToWx(pPackage->m_ID), IMAGE_PACKAGE);
    } else {
        item = AppendItem(root, ToWx(pPackage->m_ID), IMAGE_PACKAGE);
    }
    SetItemImage(item, IMAGE_PACKAGE_OPEN, wxTreeItemIcon_Expanded);
    SetItemData(item, new CItemData(pPackage));
    if (!strFilesOf.IsEmpty())
        AddFiles(item, strFilesOf);
    EnsureVisible(item);
    SelectItem(item);
    return item;
}

void CPackageTreeCtrl::AddFiles(const wxTreeItemId& parent, const CString& strId)
{
    if (!m_bShowFiles)
        return;
    for (const CObList* pList : {&m_ArchiveFiles, &m_ExternalFiles})
        for (auto* pFile : ObjectsOf<CSetupFileData>(*pList)) {
            if (!pFile->m_Packages.Find(strId))
                continue;
            const wxString strText = ToWx(CPackageTreeText::GetFileItemText(*pFile, pList == &m_ExternalFiles));
            SetItemData(AppendItem(parent, strText, IMAGE_FILE), new CItemData(pFile));
        }
}

void CPackageTreeCtrl::Refill()
{
    DeleteChildren(GetRootItem());
    if (!m_pPackages)
        return;
    for (auto* pPackage : ObjectsOf<CTSYPackage>(*m_pPackages)) {
        if (m_pDefaultLanguage)
            (void)pPackage->m_LanguageAccess.SelectLanguage(m_pDefaultLanguage->m_Primary,
                                                            m_pDefaultLanguage->m_Secondary);
        const wxTreeItemId item = AppendItem(GetRootItem(), ToWx(pPackage->m_ID), IMAGE_PACKAGE);
        SetItemImage(item, IMAGE_PACKAGE_OPEN, wxTreeItemIcon_Expanded);
        SetItemData(item, new CItemData(pPackage));
        AddFiles(item, pPackage->m_ID);
    }
}

CTSYPackage* CPackageTreeCtrl::GetItemPackage(const wxTreeItemId& item) const
{
    const auto* pData = item.IsOk() ? static_cast<CItemData*>(GetItemData(item)) : nullptr;
    return pData ? pData->m_pPackage : nullptr;
}

CSetupFileData* CPackageTreeCtrl::GetItemFile(const wxTreeItemId& item) const
{
    const auto* pData = item.IsOk() ? static_cast<CItemData*>(GetItemData(item)) : nullptr;
    return pData ? pData->m_pFile : nullptr;
}

CTSYPackage* CPackageTreeCtrl::GetSelectedPackage() const
{
    const wxTreeItemId item = GetSelection();
    return item.IsOk() && GetItemParent(item) == GetRootItem() ? GetItemPackage(item) : nullptr;
}

wxTreeItemId CPackageTreeCtrl::FindPackageItem(const CTSYPackage* pPackage) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(GetRootItem(), cookie); item.IsOk();
         item = GetNextChild(GetRootItem(), cookie))
        if (GetItemPackage(item) == pPackage)
            return item;
    return wxTreeItemId();
}

CString CPackageTreeCtrl::GetItemTip(const wxTreeItemId& item) const
{
    if (!m_bInfoTips)
        return CString();
    if (const CTSYPackage* pPackage = GetItemPackage(item))
        return CPackageTreeText::FitToBuffer(CPackageTreeText::GetPackageTip(*pPackage));
    if (const CSetupFileData* pFile = GetItemFile(item))
        return CPackageTreeText::FitToBuffer(CPackageTreeText::GetFileTip(*pFile));
    return CString();
}

// Below every item the click clears the selection and goes no further.
void CPackageTreeCtrl::OnLeftDown(wxMouseEvent& event)
{
    if (!HitTest(event.GetPosition()).IsOk()) {
        Unselect();  // the whole selection, the current item included
        wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, GetId());
        changed.SetEventObject(this);
        ProcessWindowEvent(changed);
        return;
    }
    event.Skip();
}

void CPackageTreeCtrl::OnToolTip(wxTreeEvent& event)
{
    const CString strTip = GetItemTip(event.GetItem());
    if (strTip.IsEmpty())
        event.Veto();
    else
        event.SetToolTip(ToWx(strTip));
}
