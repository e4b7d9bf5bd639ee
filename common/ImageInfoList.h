#pragma once
// CImageInfoList: the pictures of a setup, one entry per source path (without regard to case) and use code.
// The list owns its entries.

#include "common/ImageInfo.h"
#include "platform/mfc/ObList.h"

class CImageInfoList : public CObList {
public:
    CImageInfoList() = default;
    ~CImageInfoList() override;

    /// Appends an entry unless the path is empty or an entry of that path and use code exists.
    void AddImage(const CString& strPath, int nUseCode);
    bool FindImage(const CString& strPath, int nUseCode) const { return GetImage(strPath, nUseCode) != nullptr; }
    /// The first entry of that path (without regard to case) and use code; null when there is none.
    CImageInfo* GetImage(const CString& strPath, int nUseCode) const;
    /// Removes every entry from the head and deletes it.
    void RemoveAll();
};
