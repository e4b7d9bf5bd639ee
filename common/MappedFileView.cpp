#include "common/MappedFileView.h"

CMappedFileView::CMappedFileView(const char* pszPath)
{
    if (m_file.OpenFile(pszPath) != ERROR_SUCCESS)
        return;
    if (m_file.MapView() != ERROR_SUCCESS) {
        m_file.Close();
        m_nStatus = NO_MAPPING;
        return;
    }
    m_pView = m_file.GetBytes().data();
    m_dwSize = static_cast<DWORD>(m_file.GetFileSize());
    m_nStatus = MAPPED;
}

CMappedFileView::~CMappedFileView()
{
    Close();
}

void CMappedFileView::Close()
{
    m_file.Close();
    m_pView = nullptr;
    m_dwSize = 0;
    m_nStatus = NOT_OPEN;
}
