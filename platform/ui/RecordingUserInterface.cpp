#include "platform/ui/RecordingUserInterface.h"

CRecordingUserInterface::CRecordingUserInterface()
{
    SetUserInterface(this);
}

CRecordingUserInterface::~CRecordingUserInterface()
{
    SetUserInterface(nullptr);
}

int CRecordingUserInterface::MessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    m_boxes.push_back({strText, strCaption, nType});
    if (m_OnBox)
        m_OnBox(m_boxes.back());
    if (m_answers.empty())
        return DefaultMessageBoxAnswer(nType);
    int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}

bool CRecordingUserInterface::FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths)
{
    m_fileRequests.push_back(request);
    paths.clear();
    if (m_files.empty())
        return false;
    paths = std::move(m_files.front());
    m_files.pop_front();
    return !paths.empty();
}

bool CRecordingUserInterface::FolderDialog(const CString&, const CString&, CString& strFolder)
{
    if (m_folders.empty())
        return false;
    strFolder = m_folders.front();
    m_folders.pop_front();
    return !strFolder.IsEmpty();
}

bool CRecordingUserInterface::SetClipboardText(const CString& strText)
{
    if (m_bClipboardLocked)
        return false;
    m_Clipboard.SetText(strText);
    return true;
}

bool CRecordingUserInterface::GetClipboardText(CString& strText)
{
    return !m_bClipboardLocked && m_Clipboard.GetText(strText);
}

bool CRecordingUserInterface::SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data,
                                               bool bEmptyFirst)
{
    if (m_bClipboardLocked)
        return false;
    m_Clipboard.SetData(strFormat, data, bEmptyFirst);
    return true;
}

bool CRecordingUserInterface::GetClipboardData(const CString& strFormat, std::vector<BYTE>& data)
{
    return !m_bClipboardLocked && m_Clipboard.GetData(strFormat, data);
}

bool CRecordingUserInterface::HasClipboardData(const CString& strFormat)
{
    return !m_bClipboardLocked && m_Clipboard.HasData(strFormat);
}
