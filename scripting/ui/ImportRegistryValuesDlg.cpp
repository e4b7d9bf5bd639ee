/*
 * Lets the user pick a registry key in a tree that is filled as it is opened. The item texts are
 * the data: joined up to the hidden root they form a path, which is split back into a root index
 * and a key path for the registry store. A key with subkeys first carries one dummy child, which
 * gives it an expand button; opening the key swaps that child for the real subkeys and sets a flag
 * so that this happens once. The public members carry the choices in and, after OK, the result
 * out.
 */
#include "scripting/ui/ImportRegistryValuesDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/RegistryStore.h"
#include "scripting/CodeEditorHost.h"
#include "scripting/RegistryScriptWriter.h"
#include "scripting/RegistryValuesImport.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <vector>

namespace {

constexpr int kFolderImage = 0;
constexpr const char* kHelpTopic = "IMPORT_REGISTRY_VALUES";

// Whether an item's children are its real subkeys yet.
class CKeyItemData : public wxTreeItemData {
public:
    bool m_bExpanded = false;
};

// An item without data counts as not opened. The dummy children are added without data, so the
// null check is needed.
bool WasExpanded(const CNativeTreeCtrl& tree, const wxTreeItemId& item)
{
    const auto* pData = static_cast<const CKeyItemData*>(tree.GetItemData(item));
    return pData && pData->m_bExpanded;
}

}  // namespace

CImportRegistryValuesDlg::CImportRegistryValuesDlg(wxWindow* pParent, ICodeEditorHost* pHost, int nSmallIconId)
    : CVLResizeDialog(pParent, "Import Registry Values"),
      m_pHost(pHost)
{
    SetIcons(CProgramPictureLoader::LoadIcons(nSmallIconId));
    // Set before CreateControls, whose last step restores the saved placement.
    SetPlacementKey("ImportRegistryValues");
    CreateControls();
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CImportRegistryValuesDlg::OnExpanding, this, ID_TREE);
    Bind(wxEVT_TREE_SEL_CHANGED, &CImportRegistryValuesDlg::OnSelectionChanged, this, ID_TREE);
    Bind(wxEVT_BUTTON, &CImportRegistryValuesDlg::OnHelp, this, ID_HELP_BUTTON);
}

CImportRegistryValuesDlg::~CImportRegistryValuesDlg() = default;

void CImportRegistryValuesDlg::CreateControls()
{
    m_pTree = new CNativeTreeCtrl(this, ID_TREE, wxDefaultPosition, wxSize(420, 300),
                                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_THEME,
                                  false);
    auto* pImages = new wxImageList(16, 16, true, 1);
    pImages->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
    // The tree owns the image list from here on and deletes it.
    m_pTree->AssignImageList(pImages);
    (void)m_pTree->AddRoot(wxEmptyString);
    auto* pModeBox = new wxStaticBoxSizer(new wxStaticBox(this, ID_MODE_BOX, "Import"), wxVERTICAL);
    // The position in m_pModes is the import mode, not the control number: index 0 is ID_KEYS_ONLY
    // (1002) and index 1 is ID_VALUES_ONLY (1001). wxRB_GROUP on the first button puts the next
    // two in its group, so one choice excludes the others.
    m_pModes[0] = new wxRadioButton(pModeBox->GetStaticBox(), ID_KEYS_ONLY, "&Keys only", wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    m_pModes[1] = new wxRadioButton(pModeBox->GetStaticBox(), ID_VALUES_ONLY, "&Values only");
    m_pModes[2] = new wxRadioButton(pModeBox->GetStaticBox(), ID_KEYS_AND_VALUES, "Keys &and values");
    for (wxRadioButton* pMode : m_pModes)
        pModeBox->Add(pMode, wxSizerFlags().Border(wxALL, 3));
    m_pSubkeys = new wxCheckBox(this, ID_INCLUDE_SUBKEYS, "Include the &subkeys' contents");
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"), wxSizerFlags().Border(wxRIGHT));
    pButtons->AddStretchSpacer();
    pButtons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pTree, wxSizerFlags(1).Expand().Border());
    pTop->Add(pModeBox, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pSubkeys, wxSizerFlags().Border());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(pTop);
    (void)RestorePlacement();
}

int CImportRegistryValuesDlg::DoModal()
{
    if (!CRegistryValuesImport::HasRegistryToBrowse(GetRegistryStore())) {
        GetUserInterface().MessageBox(kNoRegistry, "Notice", MB_ICONINFORMATION);
        return IDCANCEL;
    }
    CallAfter(&CImportRegistryValuesDlg::FillRoots);  // the dialog is up before the registry is read
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CImportRegistryValuesDlg::TransferDataToWindow()
{
    // A mode outside the range still selects a button: -1 gives index 0 and 7 gives index 2.
    m_pModes[std::clamp(m_nImportMode, 0, 2)]->SetValue(true);
    m_pSubkeys->SetValue(m_bIncludeSubkeys);
    return true;
}

// Runs on OK; returning false keeps the dialog open. The result members are written only after the
// path has been split, so a refused OK leaves them as they were.
bool CImportRegistryValuesDlg::TransferDataFromWindow()
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    CString strKey;
    int nRoot = 0;
    if (!selected.IsOk() || !SplitPath(GetItemPath(selected), nRoot, strKey)) {
        GetUserInterface().MessageBox("Please select a key.", "Notice", MB_ICONWARNING);
        return false;
    }
    m_nRootIndex = nRoot;
    m_strKeyPath = strKey;
    for (int i = 0; i < 3; ++i)
        if (m_pModes[i]->GetValue())
            m_nImportMode = i;
    m_bIncludeSubkeys = m_pSubkeys->GetValue();
    return true;
}

void CImportRegistryValuesDlg::FillRoots()
{
    const wxTreeItemId root = m_pTree->GetRootItem();
    // A second call finds the roots in place and adds nothing.
    if (m_pTree->GetChildrenCount(root, false) > 0)
        return;
    GetUserInterface().SetWaitCursor(true);
    for (int i = 0; i < kRegistryRootCount; ++i) {
        // The text has to be the root's constant, because SplitPath later finds the index again
        // from it through FindRoot. The tree owns the item data.
        const wxTreeItemId item = m_pTree->AppendItem(root, ToWx(CRegistryScriptWriter::GetRootConstant(i)),
                                                      kFolderImage, kFolderImage, new CKeyItemData);
        AddPlaceholder(item);
    }
    GetUserInterface().SetWaitCursor(false);
}

CString CImportRegistryValuesDlg::GetItemPath(const wxTreeItemId& item) const
{
    CString strPath = FromWx(m_pTree->GetItemText(item));
    // Walks up and puts each parent in front: "Foo", then "SOFTWARE\Foo", then
    // "HKEY_LOCAL_MACHINE\SOFTWARE\Foo". It stops below the hidden root, whose empty text would
    // otherwise put a backslash at the front.
    for (wxTreeItemId parent = m_pTree->GetItemParent(item); parent.IsOk() && parent != m_pTree->GetRootItem();
         parent = m_pTree->GetItemParent(parent))
        strPath = FromWx(m_pTree->GetItemText(parent)) + "\\" + strPath;
    return strPath;
}

bool CImportRegistryValuesDlg::SplitPath(const CString& strPath, int& nRoot, CString& strKey) const
{
    // Splits at the first backslash only: "HKEY_LOCAL_MACHINE\SOFTWARE\Foo" gives that root's
    // index and "SOFTWARE\Foo". A path without a backslash is a root itself and gives an empty
    // key. A negative index means that the first part is no known root.
    const int nSlash = strPath.Find('\\');
    nRoot = CRegistryScriptWriter::FindRoot(nSlash < 0 ? strPath : strPath.Left(nSlash));
    strKey = nSlash < 0 ? CString() : strPath.Mid(nSlash + 1);
    return nRoot >= 0;
}

// A key with subkeys shows its first subkey until it is opened, so that it gets an expand button.
void CImportRegistryValuesDlg::AddPlaceholder(const wxTreeItemId& item)
{
    int nRoot = 0;
    CString strKey;
    std::vector<CString> names;
    const IRegistryStore* pStore = GetRegistryStore();
    // The order matters: SplitPath fills nRoot and strKey, which ListSubkeys then reads. A key
    // that cannot be read is treated like one without subkeys and gets no child.
    if (!pStore || !SplitPath(GetItemPath(item), nRoot, strKey) || !pStore->ListSubkeys(nRoot, strKey, names) ||
        names.empty() || IsCancelled())
        return;
    (void)m_pTree->AppendItem(item, ToWx(names.front()), kFolderImage, kFolderImage);
    if (m_pBusy)
        m_pBusy->PumpMessages();
}

void CImportRegistryValuesDlg::ExpandItem(const wxTreeItemId& item)
{
    auto* pData = static_cast<CKeyItemData*>(m_pTree->GetItemData(item));
    // Items made by AddPlaceholder have no data yet, so it is attached here to hold the flag.
    if (!pData) {
        pData = new CKeyItemData;
        m_pTree->SetItemData(item, pData);
    }
    if (pData->m_bExpanded)
        return;
    pData->m_bExpanded = true;  // a cancelled expansion keeps what it found and is not read again
    // The dummy child goes before the registry is read, so it never stays among the real subkeys.
    // If the read then fails, the key is left without children.
    m_pTree->DeleteChildren(item);
    int nRoot = 0;
    CString strKey;
    std::vector<CString> names;
    const IRegistryStore* pStore = GetRegistryStore();
    if (!pStore || !SplitPath(GetItemPath(item), nRoot, strKey) || !pStore->ListSubkeys(nRoot, strKey, names))
        return;
    ShowBusy();
    for (const CString& strName : names) {
        if (IsCancelled())
            break;
        const wxTreeItemId child =
            m_pTree->AppendItem(item, ToWx(strName), kFolderImage, kFolderImage, new CKeyItemData);
        std::vector<CString> grandChildren;
        // Directly under a root the key path is empty, so the child's path is just its name;
        // "SOFTWARE" and "Foo" give "SOFTWARE\Foo".
        const CString strChild = strKey.IsEmpty() ? strName : strKey + "\\" + strName;
        // Only whether there are subkeys matters here. The dummy text is never read as a key name,
        // since opening the child deletes it first.
        if (pStore->ListSubkeys(nRoot, strChild, grandChildren) && !grandChildren.empty())
            (void)m_pTree->AppendItem(child, kPlaceholder, kFolderImage, kFolderImage);
        // Lets a click on Cancel be handled; the flag is looked at before the next subkey, so the
        // child just added stays.
        if (m_pBusy)
            m_pBusy->PumpMessages();
    }
    HideBusy();
}

void CImportRegistryValuesDlg::ShowBusy()
{
    // Cleared before its address is handed over, so that an earlier cancel does not end the new
    // run at its first subkey.
    m_nCancelled = 0;
    Disable();
    m_pBusy = std::make_unique<CWorkingWithCancelWindow>(this);
    m_pBusy->Open(&m_nCancelled);
    m_pBusy->SetStatusText("Enumerating Registry...");
}

void CImportRegistryValuesDlg::HideBusy()
{
    m_nCancelled = 0;
    // The dialog is enabled before the busy window goes, so that there is an enabled window to
    // return to.
    Enable();
    m_pBusy.reset();
}

// This event comes before the item opens, so the real subkeys are in place when its children are
// shown.
void CImportRegistryValuesDlg::OnExpanding(wxTreeEvent& event)
{
    if (!WasExpanded(*m_pTree, event.GetItem()))
        ExpandItem(event.GetItem());
}

void CImportRegistryValuesDlg::OnSelectionChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // Looks again for subkeys of a key that has shown none so far, so one that has gained a subkey
    // since it was listed gets its expand button. Keys already opened are left alone, even if they
    // came out empty.
    if (item.IsOk() && !m_pTree->ItemHasChildren(item) && !WasExpanded(*m_pTree, item))
        AddPlaceholder(item);
}

void CImportRegistryValuesDlg::OnHelp(wxCommandEvent&)
{
    if (m_pHost)
        m_pHost->DisplayHelpTopic(kHelpTopic);
}
