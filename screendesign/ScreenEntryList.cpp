/*
 * Holds the ordered entries of a screen and keeps three things in step: the list itself, the
 * screen's used numbers and its message tables. LoadFromScreen fills the list, the editing steps
 * change it, and SaveToScreen writes it back. Steps that change entries end in CheckPoint, after
 * the list and the used numbers agree, so a snapshot never shows half a step. Snapshots pass
 * through Serialize, and undo or redo then rebuilds the screen's side from the entries. StartUndo
 * belongs after loading, so that the first snapshot is the loaded state.
 */
#include "screendesign/ScreenEntryList.h"

#include "screendesign/ScreenEntryKind.h"
#include "screens/TSYMessageDuplicator.h"
#include "screens/TSYScreenItemsBase.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/StringList.h"

#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include <algorithm>

CScreenEntryList::CScreenEntryList(const CScreenEntryKind& kind, CTSYScreenItemsBase& screen,
                                   const CTSYLanguageMap& current)
    : CUndo(kUndoLevels, CMemoryBackup::kGrowBytes),
      m_Kind(kind),
      m_Screen(screen),
      m_CurrentLanguage(current)
{}

CScreenEntryList::~CScreenEntryList()
{
    // The list holds plain pointers, so emptying it would not free the entries.
    DeleteAllObjects(m_Entries);
}

CObject* CScreenEntryList::GetAt(int nRow) const
{
    if (nRow < 0 || nRow >= GetCount())
        return nullptr;
    // The range check above comes first because rows arrive here unchecked, Move's target row
    // among them.
    return m_Entries.GetAt(m_Entries.FindIndex(nRow));
}

int CScreenEntryList::GetFreeNumber() const
{
    return m_Screen.GetItems().GetFreeNumber();
}

bool CScreenEntryList::CanAdd() const
{
    return GetCount() < m_Kind.GetParams().nMaxCount;
}

void CScreenEntryList::LoadFromScreen()
{
    DeleteAllObjects(m_Entries);
    // Rows follow the order of the used numbers, not their size: used numbers 3, 0 give row 0 the
    // entry 3.
    for (int nNumber : m_Screen.GetItems().GetUsed())
        if (std::unique_ptr<CObject> pEntry = m_Kind.LoadEntry(m_Screen, nNumber))
            m_Entries.AddTail(pEntry.release());
}

void CScreenEntryList::SaveToScreen()
{
    CScreenItemSlots& slots = m_Screen.GetItems();
    // The slots are emptied and resized before they are filled, so numbers of entries no longer in
    // the list do not linger. Slot i then gets the number of row i, which is how the display order
    // reaches the screen.
    slots.ClearSlots();
    slots.SetCount(GetCount());
    int nSlot = 0;
    for (POSITION pos = m_Entries.GetHeadPosition(); pos;) {
        const CObject& entry = *m_Entries.GetNext(pos);
        slots.SetAt(nSlot++, m_Kind.GetNumber(entry));
        m_Kind.SaveEntry(m_Screen, entry);
    }
}

void CScreenEntryList::SelectCurrentLanguage()
{
    m_Screen.GetLanguageManager().SelectLanguage(m_CurrentLanguage.m_Primary, m_CurrentLanguage.m_Secondary);
}

void CScreenEntryList::StartUndo()
{
    // Old steps are dropped before the snapshot, so undo cannot go back past the state in the list
    // now.
    ClearUndo();
    ClearRedo();
    CheckPoint();
}

std::unique_ptr<CObject> CScreenEntryList::PrepareNewEntry() const
{
    // Nothing is reserved here: preparing twice without adding gives the same number both times,
    // and AddEntry then refuses the second entry because its number is in use.
    const int nNumber = GetFreeNumber();
    if (!CanAdd() || nNumber == kEmptySlot)
        return nullptr;
    std::unique_ptr<CObject> pEntry = m_Kind.LoadEntry(m_Screen, nNumber);
    // The controls of a free number can be missing, so the result is tested before the flags are
    // set.
    if (pEntry)
        m_Kind.MakeShown(*pEntry);
    return pEntry;
}

int CScreenEntryList::AddEntry(std::unique_ptr<CObject> pEntry)
{
    const int nNumber = m_Kind.GetNumber(*pEntry);
    // A refused entry is deleted on return, because the method already owns it. The entry must not
    // be null, as its number is read first.
    if (!CanAdd() || !IsUsableNumber(nNumber))
        return -1;
    // The number stays the same; the call is made for the message ids, which are rebuilt from it.
    m_Kind.Renumber(*pEntry, nNumber);
    m_Entries.AddTail(pEntry.release());
    (void)m_Screen.AddItemIndex(nNumber);
    CheckPoint();
    return GetCount() - 1;
}

bool CScreenEntryList::BeginEdit()
{
    return m_EditBackup.Store(m_Screen);
}

void CScreenEntryList::CommitEdit()
{
    // The accessor is put back on the document's language before the snapshot is taken, in case
    // the dialog left it on another one.
    SelectCurrentLanguage();
    CheckPoint();
}

void CScreenEntryList::CancelEdit()
{
    // Only the screen is put back; m_Entries and the undo lists are not touched here. The language
    // is selected last, so that the lookup runs on the restored tables.
    m_Screen.Clear();
    (void)m_EditBackup.Restore(m_Screen);
    SelectCurrentLanguage();
}

int CScreenEntryList::Remove(const std::vector<int>& rows)
{
    // Rows are turned into pointers before anything is deleted, because each deletion shifts the
    // rows behind it: deleting rows 1 and 2 by index in turn would take the old rows 1 and 3. The
    // rows must be distinct.
    std::vector<CObject*> removed;
    for (int nRow : rows)
        if (CObject* pEntry = GetAt(nRow))
            removed.push_back(pEntry);
    for (CObject* pEntry : removed) {
        // The number is read from the entry, so it has to be freed before the entry is deleted.
        m_Screen.RemoveItemIndex(m_Kind.GetNumber(*pEntry));
        (void)DeleteListObject(m_Entries, pEntry);
    }
    // When no row matched an entry, no undo step is recorded.
    if (!removed.empty())
        CheckPoint();
    return static_cast<int>(removed.size());
}

int CScreenEntryList::Move(int nRow, int nStep)
{
    const int nTarget = nRow + nStep;
    // This covers both ends: row 0 with step -1 gives target -1, and the last row with step 1
    // gives GetCount(); GetAt returns null for each.
    if (!GetAt(nRow) || !GetAt(nTarget))
        return -1;
    const POSITION posRow = m_Entries.FindIndex(nRow);
    const POSITION posTarget = m_Entries.FindIndex(nTarget);
    CObject* pEntry = m_Entries.GetAt(posRow);
    // The two pointers change places and the entries keep their numbers, so no message id has to
    // be rebuilt. The new order reaches the screen's slots with SaveToScreen.
    m_Entries.SetAt(posRow, m_Entries.GetAt(posTarget));
    m_Entries.SetAt(posTarget, pEntry);
    CheckPoint();
    return nTarget;
}

bool CScreenEntryList::UndoStep()
{
    if (!CanUndo())
        return false;
    // The snapshot holds entries and tables but neither the used numbers nor the controls, so
    // SaveToScreen has to derive those from the entries afterwards.
    const bool bLoaded = Undo();
    SaveToScreen();
    return bLoaded;
}

bool CScreenEntryList::RedoStep()
{
    if (!CanRedo())
        return false;
    // As in UndoStep, the used numbers and controls are rebuilt from the entries that came back.
    const bool bLoaded = Redo();
    SaveToScreen();
    return bLoaded;
}

CString CScreenEntryList::BuildCopyText(const std::vector<int>& rows) const
{
    CXMLDocument doc;
    // Paste searches for this same element name, so the kind's format decides which lists can take
    // the text.
    if (!doc.InsertElement(GetClipboardFormat(m_Kind.GetParams().nFormat).pszName, nullptr, 0))
        return CString();
    int nWritten = 0;
    // Rows outside the list and entries that fail to write are left out without ending the copy.
    for (int nRow : rows)
        if (const CObject* pEntry = GetAt(nRow); pEntry && m_Kind.WriteXML(*pEntry, doc))
            ++nWritten;
    // The tables follow the entries under the same root. If they cannot be written the result is
    // empty, so no entries travel without their texts.
    if (nWritten == 0 || !CTSYMessageDuplicator().WriteLanguagesXML(doc, m_Screen.GetLanguageFiles()))
        return CString();
    return doc.GetDocumentText();
}

std::vector<int> CScreenEntryList::Paste(const CString& strText, int nInsertRow)
{
    const SEntryListParams& params = m_Kind.GetParams();
    const SClipboardFormat& format = GetClipboardFormat(params.nFormat);
    CXMLDocument doc;
    if (!doc.SetDocumentText(strText) || !doc.FindNextElement(format.pszName))
        return {};
    // The root's position is remembered because reading an entry moves the cursor; each turn
    // returns to the root with the child just read, and the search goes on from there.
    const int nParent = doc.GetParentPos();
    const int nRoot = doc.GetCurrentPos();
    std::vector<int> oldNumbers;
    std::vector<int> newNumbers;
    std::vector<int> rows;
    // A negative row becomes the top and a row past the end becomes the end: with 3 entries, 10
    // becomes 3.
    int nRow = std::clamp(nInsertRow, 0, GetCount());
    // The count is read afresh each turn since the list grows: with room for two, a text of five
    // readable elements pastes the first two.
    while (GetCount() < params.nMaxCount && doc.FindNextChildElement(format.pszElement)) {
        const int nChild = doc.GetChildPos();
        std::unique_ptr<CObject> pEntry = m_Kind.NewEntry();
        const bool bRead = m_Kind.ReadXML(*pEntry, doc) != FALSE;
        // A reader leaves the cursor inside or after its element; the next one is looked for after it.
        (void)doc.SetCursor(nParent, nRoot, nChild);
        if (!bRead)
            continue;
        // The old number is kept even when the entry gets a new one, because the texts in the
        // clipboard are found by it. With 0 to 2 in use, pasted entries 2 and 3 become 3 and 4:
        // the first takes the free 3, which is marked used before the second is checked.
        const int nOld = m_Kind.GetNumber(*pEntry);
        if (!IsUsableNumber(nOld))
            m_Kind.Renumber(*pEntry, GetFreeNumber());
        oldNumbers.push_back(nOld);
        newNumbers.push_back(m_Kind.GetNumber(*pEntry));
        (void)m_Screen.AddItemIndex(newNumbers.back());
        InsertEntry(pEntry.release(), nRow);
        // The row moves on after each insertion, so pasted entries keep the order of the text.
        rows.push_back(nRow++);
    }
    CStringList patterns;
    for (const char* pszPattern : params.pastePatterns)
        patterns.AddTail(pszPattern);
    (void)doc.SetCursor(nParent, nRoot, 0);
    // The two number arrays run in parallel, entry i going from oldNumbers[i] to newNumbers[i].
    // The cursor is set back to the root first, since the loop left it among the children.
    CTSYMessageDuplicator().DuplicateMessages(doc, &m_Screen, static_cast<int>(rows.size()), oldNumbers.data(),
                                              newNumbers.data(), patterns);
    if (!rows.empty())
        CheckPoint();
    return rows;
}

bool CScreenEntryList::IsUsableNumber(int nNumber) const
{
    // For a limit of 20, the numbers 0 to 19 can pass; the value for no free number is negative
    // and fails the first test.
    return nNumber >= 0 && nNumber < m_Kind.GetParams().nMaxCount && !m_Screen.IsItemUsed(nNumber);
}

void CScreenEntryList::InsertEntry(CObject* pEntry, int nRow)
{
    // FindIndex gives no position for a row equal to the count, so that case has to append.
    if (nRow >= GetCount())
        m_Entries.AddTail(pEntry);
    else
        m_Entries.InsertBefore(m_Entries.FindIndex(nRow), pEntry);
}

// The tables are read in place of the screen's: the accessor must not keep pointing into the old ones.
void CScreenEntryList::Serialize(CArchive& ar)
{
    // The list needs the record's runtime class, and the kind is known here only through its
    // interface, so a temporary record supplies it.
    const std::unique_ptr<CObject> pSample = m_Kind.NewEntry();
    SerializeOwnedObjectList(ar, m_Entries, pSample->GetRuntimeClass());
    if (ar.IsLoading())
        m_Screen.GetLanguageManager().SetCurrentLanguageFile(nullptr);
    SerializeOwnedObjectList(ar, m_Screen.GetLanguageFiles(), RUNTIME_CLASS(CTSYLanguageFile));
    // The language can be selected only now, when the loaded tables are in place.
    if (ar.IsLoading())
        SelectCurrentLanguage();
}

void CScreenEntryList::DeleteContents()
{
    DeleteAllObjects(m_Entries);
}
