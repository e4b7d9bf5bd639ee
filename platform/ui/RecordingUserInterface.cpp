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
    m_strClipboard = strText;
    m_bHasClipboard = true;
    return true;
}

bool CRecordingUserInterface::GetClipboardText(CString& strText)
{
    if (!m_bHasClipboard)
        return false;
    strText = m_strClipboard;
    return true;
}
