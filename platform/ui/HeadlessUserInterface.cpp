#include "platform/ui/HeadlessUserInterface.h"

#include "platform/base/LocaleCodePage.h"

#include <cstdio>

int CHeadlessUserInterface::MessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    const std::string strLine = CLocaleCodePage::ToLocaleText((strCaption + ": " + strText).Str());
    std::fprintf(stderr, "%s\n", strLine.c_str());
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
    m_Clipboard.SetText(strText);
    return true;
}

bool CHeadlessUserInterface::GetClipboardText(CString& strText)
{
    return m_Clipboard.GetText(strText);
}

bool CHeadlessUserInterface::SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst)
{
    m_Clipboard.SetData(strFormat, data, bEmptyFirst);
    return true;
}

bool CHeadlessUserInterface::GetClipboardData(const CString& strFormat, std::vector<BYTE>& data)
{
    return m_Clipboard.GetData(strFormat, data);
}

bool CHeadlessUserInterface::HasClipboardData(const CString& strFormat)
{
    return m_Clipboard.HasData(strFormat);
}
