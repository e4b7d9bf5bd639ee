#include "common/ImageInfoList.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObjectsOf.h"

CImageInfoList::~CImageInfoList()
{
    RemoveAll();
}

void CImageInfoList::AddImage(const CString& strPath, int nUseCode)
{
    if (strPath.IsEmpty() || FindImage(strPath, nUseCode))
        return;
    auto* pInfo = new CImageInfo;
    pInfo->m_strSourcePath = strPath;
    pInfo->m_nUseCode = nUseCode;
    AddTail(pInfo);
}

CImageInfo* CImageInfoList::GetImage(const CString& strPath, int nUseCode) const
{
    for (auto* pInfo : ObjectsOf<CImageInfo>(*this)) {
        if (pInfo->m_nUseCode == nUseCode && pInfo->m_strSourcePath.CompareNoCase(strPath) == 0)
            return pInfo;
    }
    return nullptr;
}

void CImageInfoList::RemoveAll()
{
    DeleteAllObjects(*this);
}
