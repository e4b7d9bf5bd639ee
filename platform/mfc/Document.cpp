/*
 * Resets a document to its empty, untitled state and derives the title from the path.
 */
#include "platform/mfc/Document.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CObject)

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    SetPathName("");
    return TRUE;
}

void CDocument::SetPathName(LPCTSTR lpszPathName)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    // The later separator wins: "a/b\c.txt" gives "c.txt".
    const int nSeparator = std::max(m_strPathName.ReverseFind('/'), m_strPathName.ReverseFind('\\'));
    m_strTitle = m_strPathName.IsEmpty() ? CString("Untitled") : m_strPathName.Mid(nSeparator + 1);
}
