/*
 * Shows one of the document's two file lists as rows and carries the user's commands back to it.
 * The document's list is what counts: a command changes it first, and the rows, which are bare
 * pointers to its entries, are then appended to or refilled. Files from the dialog and from a drop
 * both go through AddFiles, which builds, checks and appends one entry at a time. Adding and
 * removing end in one MarkChanged per command, not one per entry. Because rows can outlast their
 * entries, commands on the selection start from GetSelectedEntries, which checks each row against
 * the list.
 */
#include "files/ui/DesignView.h"

#include "common/PathHelpers.h"
#include "common/SelectFolderDialog.h"
#include "document/DesignDoc.h"
#include "document/DocumentPaths.h"
#include "document/ui/CRCCalculateDialog.h"
#include "files/ui/FileListCtrl.h"
#include "files/ui/FileListDropTarget.h"
#include "files/ui/FilePropertiesSheet.h"
#include "files/ui/FiltersComboBox.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/FileSystem.h"
#include "project/SetupFileData.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

wxDEFINE_EVENT(EVT_DESIGN_VIEW_START, wxCommandEvent);

namespace {

constexpr const char* kDefaultDestination = "%AppFolder%";
constexpr const char* kDefaultRuntimeFolder = "%SourceFolder%";
constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*||";

}  // namespace

CDesignView::CDesignView(wxWindow* pParent, CDesignDoc& doc, int nViewKind)
    : wxPanel(pParent, wxID_ANY),
      m_Doc(doc),
      m_nViewKind(nViewKind)
{
    (void)m_Columns.LoadForList(doc.GetDirectories(), nViewKind);
    // The columns must be loaded by now, since the list control creates its own from m_Columns.
    CreateControls();
    m_Doc.AddDesignView(this);
    m_pList->Bind(wxEVT_CONTEXT_MENU, &CDesignView::OnContextMenu, this);
    m_pList->Bind(wxEVT_KEY_DOWN, &CDesignView::OnKeyDown, this);
    m_pList->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CDesignView::OnItemActivated, this);
    // The list control takes ownership of the drop target, so it is not deleted here.
    m_pList->SetDropTarget(new CFileListDropTarget(*this));
    Bind(wxEVT_MENU, &CDesignView::OnAddFiles, this, ID_ADD_FILES);
    Bind(wxEVT_MENU, &CDesignView::OnAddFolderReference, this, ID_ADD_FOLDER_REFERENCE);
    Bind(wxEVT_MENU, &CDesignView::OnRemoveFiles, this, ID_REMOVE_FILES);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowSelectedFileCrc(); }, ID_CALCULATE_CRC);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { (void)ShowSelectedProperties(); }, ID_FILE_PROPERTIES);
    // Comes last because it needs both controls, and it may also post the start event.
    RefreshFromDocument();
}

CDesignView::~CDesignView()
{
    // The document holds a pointer to this view from the constructor on, which must not outlive
    // it.
    m_Doc.RemoveDesignView(this);
}

void CDesignView::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pFilterRow = new wxBoxSizer(wxHORIZONTAL);
    m_pFilters = new CFiltersComboBox(this, wxID_ANY, m_Doc);
    pFilterRow->Add(new wxStaticText(this, wxID_ANY, "F&ilter:"), wxSizerFlags().Centre().Border(wxRIGHT));
    m_pFilters->SetMinSize(wxSize(220, -1));
    pFilterRow->Add(m_pFilters, wxSizerFlags());
    pTop->Add(pFilterRow, wxSizerFlags().Expand().Border(wxALL, 4));

    m_pList = new CFileListCtrl(this, ID_FILE_LIST, m_Columns);
    pTop->Add(m_pList, wxSizerFlags(1).Expand());
    SetSizer(pTop);
}

// Any kind other than the external one gets the archive list. The reference is to the document's
// own list, so changes through it change the project.
CObList& CDesignView::GetFileList() const
{
    return m_nViewKind == DESIGN_VIEW_EXTERNAL_FILES ? m_Doc.m_Parts.m_ExternalFiles : m_Doc.m_Parts.m_ArchiveFiles;
}

// Empties the rows only; the entries stay in the document's list.
void CDesignView::DeleteAllItems()
{
    m_pList->ShowEntries({});
}

// Reads missing sizes and times before the rows are filled, then lists the entries that pass the
// filter in document order. Callers that want a selection afterwards set it again, as
// ShowSelectedProperties does.
void CDesignView::RefreshFromDocument()
{
    ReadMissingFileInfo();
    std::vector<CSetupFileData*> shown;
    CObList& list = GetFileList();
    for (auto* pEntry : ObjectsOf<CSetupFileData>(list)) {
        if (m_Doc.PassesFileFilter(*pEntry))
            shown.push_back(pEntry);
    }
    m_pList->ShowEntries(shown);
    m_pFilters->ShowCurrentFilter();
    PostStartOnce();
}

// A project file need not hold the sizes and times: they are read once, so the rows show them. The
// constants and the version extensions are taken once for all of them.
void CDesignView::ReadMissingFileInfo()
{
    CObList& list = GetFileList();
    CStringList versionExtensions;
    bool bPrepared = false;
    for (auto* pEntry : ObjectsOf<CSetupFileData>(list)) {
        // A modification time of 0 marks an entry not read yet. If a read fails and leaves it at
        // 0, the next refresh tries again.
        if (pEntry->m_TmModify.GetTime() != 0)
            continue;
        // Done at the first unread entry, so a list whose times are all known skips this work.
        if (!bPrepared) {
            m_Doc.GetVersionFileExtensions(versionExtensions);
            m_Doc.RefreshBuildConstants(nullptr, nullptr);
            bPrepared = true;
        }
        (void)m_Doc.ReadFileEntryInfo(*pEntry, versionExtensions);
    }
}

void CDesignView::RefreshViews(CDesignDoc& doc)
{
    // A kind without a registered view fails the cast with null and is passed over.
    for (int nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES})
        if (auto* pView = dynamic_cast<CDesignView*>(doc.FindDesignViewById(nKind)))
            pView->RefreshFromDocument();
}

void CDesignView::PostStartOnce()
{
    if (!m_Doc.m_bStartPending)
        return;
    // The flag belongs to the document, not the view, so clearing it here keeps the other view's
    // first refresh from posting a second event.
    m_Doc.m_bStartPending = 0;
    // Posted, not sent: the main window finishes building itself before its start-up behaviour runs.
    auto* pEvent = new wxCommandEvent(EVT_DESIGN_VIEW_START);
    pEvent->SetInt(m_nViewKind);
    // The queue takes ownership of the event and deletes it after handling.
    wxQueueEvent(wxGetTopLevelParent(this), pEvent);
}

// Puts the entry at the end of the document's list in any case, but adds a row only if the filter
// lets it through. The row goes last too, so rows and list keep the same order.
void CDesignView::AppendEntry(CSetupFileData* pEntry)
{
    GetFileList().AddTail(pEntry);
    if (m_Doc.PassesFileFilter(*pEntry))
        m_pList->InsertRow(m_pList->GetRowCount(), pEntry);
}

// Makes an entry with its path, source folder and destination, or returns null when the document
// reports the path as listed already. The caller owns the result and still has to set the name and
// read the file information. The runtime folder is set for external files only.
CSetupFileData* CDesignView::NewEntry(const CString& strPath, const CString& strFolder)
{
    CString strDest;
    CString strRuntime;
    const bool bListed = m_nViewKind == DESIGN_VIEW_EXTERNAL_FILES
        ? m_Doc.SuggestExternalFileLocation(strPath, strDest, strRuntime)
        : m_Doc.SuggestArchiveFileLocation(strPath, strDest);
    if (bListed)
        return nullptr;
    auto pEntry = std::make_unique<CSetupFileData>();
    pEntry->m_FullName = strPath;
    pEntry->m_Source = strFolder;
    // With no suggestion to follow, the entry goes to %AppFolder%.
    pEntry->m_Dest = strDest.IsEmpty() ? CString(kDefaultDestination) : strDest;
    if (m_nViewKind == DESIGN_VIEW_EXTERNAL_FILES)
        pEntry->m_RTSource = strRuntime.IsEmpty() ? CString(kDefaultRuntimeFolder) : strRuntime;
    return pEntry.release();
}

CSetupFileData* CDesignView::AddFile(const CString& strPath)
{
    if (strPath.IsEmpty() || IsExistingFolder(strPath))
        return nullptr;
    // The separator stays with the folder: "/src/a.txt" has its last one at index 4, so the
    // leftmost 5 characters, "/src/", become the source.
    std::unique_ptr<CSetupFileData> pEntry(NewEntry(strPath, strPath.Left(FindLastPathSeparator(strPath) + 1)));
    if (!pEntry)
        return nullptr;
    pEntry->m_FileName = GetNamePart(strPath);
    pEntry->m_Ext = GetFileExtension(pEntry->m_FileName);
    // On failure the unique_ptr frees the entry, which has not reached the list yet.
    if (!m_Doc.RefreshFileEntryInfo(*pEntry))
        return nullptr;
    AppendEntry(pEntry.get());
    // The list now holds the entry, so the local ownership ends; the pointer returned is for
    // looking only and must not be deleted by the caller.
    return pEntry.release();
}

CSetupFileData* CDesignView::AddFolderReference(const CString& strFolder)
{
    // Trimmed first, so "/src" and "/src/" give the same path, and the source built below ends in
    // exactly one slash.
    const CString strPath = TrimTrailingSeparators(strFolder);
    if (strPath.IsEmpty() || !IsExistingFolder(strPath))
        return nullptr;
    std::unique_ptr<CSetupFileData> pEntry(NewEntry(strPath, strPath + "/"));
    if (!pEntry)
        return nullptr;
    pEntry->m_FldRef = 1;
    // The name is the mask for all files, as the entry stands for a folder's content rather than
    // one file.
    pEntry->m_FileName = "*.*";
    if (!m_Doc.RefreshFileEntryInfo(*pEntry))
        return nullptr;
    AppendEntry(pEntry.get());
    return pEntry.release();
}

// Takes one undo step per call, so a batch calls it once, after its last change.
void CDesignView::MarkChanged()
{
    m_Doc.SetModifiedFlag();
    m_Doc.CheckPoint();
}

int CDesignView::AddFilesFromDialog()
{
    SFileDialogRequest request;
    request.strTitle = "Add Files";
    request.strFilter = kAllFilesFilter;
    request.strInitialFolder = m_Doc.GetBaseFolder(m_nViewKind);
    request.bMultiSelect = true;
    std::vector<CString> paths;
    // Cancel leaves the list and the status text as they were.
    if (!GetUserInterface().FileDialog(request, paths))
        return 0;
    return AddFiles(paths);
}

int CDesignView::AddFiles(const std::vector<CString>& paths)
{
    int nAdded = 0;
    // A path that is refused does not stop the rest. With three paths, one of them listed already,
    // the status reads "2 of 3 files added", 2 is returned and a single undo step is taken.
    for (const CString& strPath : paths)
        nAdded += AddFile(strPath) ? 1 : 0;
    if (nAdded > 0)
        MarkChanged();
    CString strStatus;
    strStatus.Format("%d of %d files added", nAdded, static_cast<int>(paths.size()));
    GetUserInterface().SetStatusText(strStatus);
    return nAdded;
}

bool CDesignView::AddFolderReferenceFromDialog()
{
    CSelectFolderDialog dialog(m_Doc.GetBaseFolder(m_nViewKind).GetString());
    if (dialog.DoModal() != IDOK)
        return false;
    const CString strFolder = dialog.GetFolder();
    if (!AddFolderReference(strFolder)) {
        GetUserInterface().SetStatusText("The folder is already referenced or cannot be read: " + strFolder);
        return false;
    }
    MarkChanged();
    return true;
}

// Compares the address alone and never reads through it, so it can be asked about an entry that
// has been deleted. The cast only satisfies the parameter type of Find.
bool CDesignView::IsListed(const CObject* pRow) const
{
    return GetFileList().Find(const_cast<CObject*>(pRow)) != nullptr;
}

std::vector<CSetupFileData*> CDesignView::GetSelectedEntries() const
{
    std::vector<CSetupFileData*> entries;
    for (int nRow : m_pList->GetSelectedRows()) {
        CObject* pRow = m_pList->GetObjectAt(nRow);
        // A row the document no longer holds (it was refilled behind the view) is not handed out, nor
        // read: the entry is gone.
        if (IsListed(pRow))
            entries.push_back(static_cast<CSetupFileData*>(pRow));
    }
    return entries;
}

// Works on a copy of the selected pointers, so taking entries out of the list does not disturb the
// loop.
int CDesignView::RemoveSelected()
{
    const std::vector<CSetupFileData*> entries = GetSelectedEntries();
    if (entries.empty())
        return 0;
    CObList& list = GetFileList();
    for (CSetupFileData* pEntry : entries) {
        // Unlinked before it is deleted, so the list never holds a dead pointer.
        list.RemoveAt(list.Find(pEntry));
        delete pEntry;
    }
    // Until this refill the rows still point at the deleted entries, so it comes before anything
    // else that might read them.
    RefreshFromDocument();
    MarkChanged();
    return static_cast<int>(entries.size());
}

bool CDesignView::ShowSelectedProperties()
{
    const std::vector<CSetupFileData*> entries = GetSelectedEntries();
    if (entries.empty())
        return false;
    CFilePropertiesSheet sheet(wxGetTopLevelParent(this), m_Doc, entries, m_nViewKind == DESIGN_VIEW_EXTERNAL_FILES);
    if (sheet.Run() != wxID_OK)
        return false;
    RefreshFromDocument();
    // The refill replaced the rows, so the edited entries are selected again. One that no longer
    // passes the filter has no row and is left out.
    SelectEntries(entries);
    return true;
}

void CDesignView::SelectEntries(const std::vector<CSetupFileData*>& entries)
{
    for (int nRow = 0; nRow < m_pList->GetRowCount(); ++nRow)
        if (std::find(entries.begin(), entries.end(), m_pList->GetEntryAt(nRow)) != entries.end())
            m_pList->SetRowSelected(nRow, true);
}

void CDesignView::ShowSelectedFileCrc()
{
    const std::vector<CSetupFileData*> entries = GetSelectedEntries();
    // The size is tested before front(), which must not be called on an empty vector. A folder
    // reference names no single file to calculate over.
    if (entries.size() != 1 || entries.front()->m_FldRef)
        return;
    // Refreshed first, so that constants in the path expand to their current values.
    m_Doc.RefreshBuildConstants(nullptr, nullptr);
    CCRCCalculateDialog dialog(wxGetTopLevelParent(this));
    dialog.m_strFilePath = m_Doc.m_BuildConstants.ExpandVariables(entries.front()->m_FullName);
    dialog.ShowModal();
}

bool CDesignView::SaveColumnLayout()
{
    auto& columns = m_Columns.Columns();
    // Stops at the shorter of the column set and the control's columns, so neither is indexed past
    // its end.
    for (size_t n = 0; n < columns.size() && n < m_pList->GetColumnCount(); ++n)
        columns[n].nWidth = m_pList->GetColumnWidth(static_cast<int>(n));
    return m_Columns.SaveFile(CFileListColumns::GetUserFile(m_Doc.GetDirectories(), m_nViewKind));
}

// The toolkit's list may tell one right-click twice; the menu is shown once, after both notices.
void CDesignView::OnContextMenu(wxContextMenuEvent&)
{
    if (m_bMenuPending)
        return;
    m_bMenuPending = true;
    CallAfter([this] {
        // Cleared before the menu opens, because PopupMenu returns only once the menu is closed
        // and a later right-click must be able to ask again.
        m_bMenuPending = false;
        ShowContextMenu();
    });
}

void CDesignView::ShowContextMenu()
{
    wxMenu menu;
    menu.Append(ID_ADD_FILES, "&Add Files...");
    menu.Append(ID_ADD_FOLDER_REFERENCE, "Add &Folder Reference...");
    menu.AppendSeparator();
    menu.Append(ID_REMOVE_FILES, "&Remove\tDel");
    menu.AppendSeparator();
    menu.Append(ID_CALCULATE_CRC, "Calculate &CRC...");
    menu.AppendSeparator();
    menu.Append(ID_FILE_PROPERTIES, "&Properties...");
    const std::vector<CSetupFileData*> entries = GetSelectedEntries();
    // The enabled states follow the same conditions the commands test for themselves, which they
    // must still do because they can also be sent without this menu.
    menu.Enable(ID_REMOVE_FILES, !entries.empty());
    menu.Enable(ID_CALCULATE_CRC, entries.size() == 1 && !entries.front()->m_FldRef);
    menu.Enable(ID_FILE_PROPERTIES, !entries.empty());
    PopupMenu(&menu);
}

void CDesignView::OnKeyDown(wxKeyEvent& event)
{
    // Delete is used up here; other keys go on to the list, which needs them for moving and
    // selecting.
    if (event.GetKeyCode() == WXK_DELETE)
        RemoveSelected();
    else
        event.Skip();
}

void CDesignView::OnAddFiles(wxCommandEvent&)
{
    AddFilesFromDialog();
}

void CDesignView::OnAddFolderReference(wxCommandEvent&)
{
    AddFolderReferenceFromDialog();
}

void CDesignView::OnRemoveFiles(wxCommandEvent&)
{
    RemoveSelected();
}

void CDesignView::OnItemActivated(wxDataViewEvent& event)
{
    event.Skip();  // the list keeps its own notice of the activation
    (void)ShowSelectedProperties();
}
