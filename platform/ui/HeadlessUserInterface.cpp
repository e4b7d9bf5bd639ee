#include "platform/ui/HeadlessUserInterface.h"

#include <cstdio>

int CHeadlessUserInterface::MessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    std::fprintf(stderr, "%s: %s\n", strCaption.GetString(), strText.GetString());
    return DefaultMessageBoxAnswer(nType);
}

bool CHeadlessUserInterface::FileDialog(const SFileDialogRequest&, std::vector<CString>& paths)
{
    paths.clear();
    return false;
}

bool CHeadlessUserInterface::FolderDialog(const CString&, const CString&, CString&)
{
    return false;
}

bool CHeadlessUserInterface::SetClipboardText(const CString& strText)
{
    m_strClipboard = strText;
    m_bHasClipboard = true;
    return true;
}

bool CHeadlessUserInterface::GetClipboardText(CString& strText)
{
    if (!m_bHasClipboard)
        return false;
    strText = m_strClipboard;
    return true;
}
