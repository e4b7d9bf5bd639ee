#include "platform/ui/ClipboardContents.h"

void CClipboardContents::SetText(const CString& strText)
{
    m_data.clear();
    m_text = strText;
}

bool CClipboardContents::GetText(CString& strText) const
{
    if (!m_text)
        return false;
    strText = *m_text;
    return true;
}

void CClipboardContents::SetData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst)
{
    if (bEmptyFirst) {
        m_data.clear();
        m_text.reset();
    }
    m_data[strFormat.Str()] = data;
}

bool CClipboardContents::GetData(const CString& strFormat, std::vector<BYTE>& data) const
{
    const auto it = m_data.find(strFormat.Str());
    if (it == m_data.end())
        return false;
    data = it->second;
    return true;
}

bool CClipboardContents::HasData(const CString& strFormat) const
{
    return m_data.contains(strFormat.Str());
}
