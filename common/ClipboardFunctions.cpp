#include "common/ClipboardFunctions.h"

#include "common/ClipboardObjectKind.h"
#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kTransferGrowBytes = 4096;
constexpr int kTransferBufferSize = 4096;
constexpr size_t kTextPieceSize = 1024;

bool IsTransferMode(int nMode)
{
    return nMode == CLIPBOARD_COPY || nMode == CLIPBOARD_PASTE;
}

bool IsNamed(const char* pszFormatName)
{
    return pszFormatName && *pszFormatName;
}

bool StoreObjectList(CObList& list, std::vector<BYTE>& bytes)
{
    CMemFile file(kTransferGrowBytes);
    CArchive ar(&file, CArchive::store, kTransferBufferSize);
    if (!SerializeSafely(list, ar))
        return false;
    bytes.assign(file.GetBuffer(), file.GetBuffer() + file.GetLength());
    return true;
}

// Read into a list of its own first: a stream that fails half way, or names an object twice or as null,
// must not leave the caller's list with a half paste or an object it would delete twice.
bool LoadObjectList(std::vector<BYTE>& bytes, CObList& list)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, kTransferBufferSize);
    CObList loaded;
    if (!ArchiveSafely(ar, [&loaded](CArchive& a) { SerializeOwnedObjectList(a, loaded, nullptr); })) {
        DeleteAllObjects(loaded);
        return false;
    }
    list.AddTail(&loaded);
    return true;
}

void AppendTextPieces(const std::vector<BYTE>& bytes, CString& strText)
{
    for (size_t nStart = 0; nStart < bytes.size(); nStart += kTextPieceSize) {
        const auto* pPiece = reinterpret_cast<const char*>(bytes.data() + nStart);
        const size_t nLength = strnlen(pPiece, std::min(kTextPieceSize, bytes.size() - nStart));
        strText += CString(pPiece, static_cast<int>(nLength));
    }
}

CString CutAtNul(const CString& strText)
{
    const int nNul = strText.Find('\0');
    return nNul < 0 ? strText : strText.Left(nNul);
}

}  // namespace

bool CopyTextToClipboard(const CString& strText)
{
    return GetUserInterface().SetClipboardText(strText);
}

CString GetClipboardText()
{
    CString strText;
    if (!GetUserInterface().GetClipboardText(strText))
        return CString();
    return CutAtNul(strText);
}

CString GetClipboardTextPrefix(int nCount)
{
    if (nCount < 0 || nCount > kMaxClipboardPrefix)
        return CString();
    return GetClipboardText().Left(nCount);
}

BOOL ClipboardTextHasTag(const char* pszFormatName)
{
    CString strPrefix = GetClipboardTextPrefix(kClipboardTagWindow);
    if (strPrefix.IsEmpty())
        return FALSE;
    CString strTag = CString("<") + pszFormatName + ">";
    return strPrefix.MakeUpper().Find(strTag.MakeUpper()) >= 0;
}

CString BuildClipboardText(const IClipboardObjectKind& kind, const std::vector<const CObject*>& objects)
{
    CXMLDocument doc;
    if (!doc.InsertElement(GetClipboardFormat(kind.GetFormat()).pszName, nullptr, 0))
        return CString();
    int nWritten = 0;
    for (const CObject* pObject : objects)
        if (pObject && kind.WriteObject(*pObject, doc))
            ++nWritten;
    return nWritten > 0 ? doc.GetDocumentText() : CString();
}

bool ReadClipboardText(const IClipboardObjectKind& kind, const CString& strText,
                       std::vector<std::unique_ptr<CObject>>& objects)
{
    const SClipboardFormat& format = GetClipboardFormat(kind.GetFormat());
    CXMLDocument doc;
    if (!doc.SetDocumentText(strText) || !doc.FindNextElement(format.pszName))
        return false;
    const int nParent = doc.GetParentPos();
    const int nRoot = doc.GetCurrentPos();
    while (doc.FindNextChildElement(format.pszElement)) {
        const int nChild = doc.GetChildPos();
        std::unique_ptr<CObject> pObject = kind.ReadObject(doc);
        if (pObject)
            objects.push_back(std::move(pObject));
        // A reader may leave the cursor anywhere (a failed one inside its element); the next child
        // is looked for after this one.
        if (!doc.SetCursor(nParent, nRoot, nChild))
            break;
    }
    return true;
}

bool CopyObjectsToClipboard(const IClipboardObjectKind& kind, const std::vector<const CObject*>& objects)
{
    const CString strText = BuildClipboardText(kind, objects);
    return !strText.IsEmpty() && CopyTextToClipboard(strText);
}

bool PasteObjectsFromClipboard(const IClipboardObjectKind& kind, std::vector<std::unique_ptr<CObject>>& objects)
{
    if (!ClipboardTextHasTag(GetClipboardFormat(kind.GetFormat()).pszName))
        return false;
    return ReadClipboardText(kind, GetClipboardText(), objects);
}

BOOL IsClipboardFormatAvailableByName(const char* pszFormatName)
{
    return IsNamed(pszFormatName) && GetUserInterface().HasClipboardData(pszFormatName);
}

BOOL ClipboardTransferObject(int nMode, CObList* pList, const char* pszFormatName, BOOL bEmptyFirst)
{
    if (!pList || !IsTransferMode(nMode) || !IsNamed(pszFormatName))
        return FALSE;
    std::vector<BYTE> bytes;
    if (nMode == CLIPBOARD_COPY)
        return !pList->IsEmpty() && StoreObjectList(*pList, bytes) &&
            GetUserInterface().SetClipboardData(pszFormatName, bytes, bEmptyFirst);
    return IsClipboardFormatAvailableByName(pszFormatName) &&
        GetUserInterface().GetClipboardData(pszFormatName, bytes) && LoadObjectList(bytes, *pList);
}

BOOL TransferObjectByClipboard(int nDirection, CObList* pList, const char* pszFormatName)
{
    return ClipboardTransferObject(nDirection, pList, pszFormatName, TRUE);
}

BOOL ClipboardTransferText(int nMode, CString* pText, const char* pszFormatName)
{
    if (!pText || !IsTransferMode(nMode) || !IsNamed(pszFormatName))
        return FALSE;
    std::vector<BYTE> bytes;
    if (nMode == CLIPBOARD_COPY) {
        if (pText->IsEmpty())
            return FALSE;
        const char* pszText = pText->GetString();
        bytes.assign(pszText, pszText + pText->GetLength() + 1);
        return GetUserInterface().SetClipboardData(pszFormatName, bytes, true);
    }
    if (!IsClipboardFormatAvailableByName(pszFormatName) || !GetUserInterface().GetClipboardData(pszFormatName, bytes))
        return FALSE;
    AppendTextPieces(bytes, *pText);
    return TRUE;
}
