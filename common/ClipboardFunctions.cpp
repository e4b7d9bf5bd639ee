#include "common/ClipboardFunctions.h"

#include "common/ClipboardObjectKind.h"
#include "common/XMLDocument.h"
#include "platform/ui/UserInterface.h"

namespace {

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
