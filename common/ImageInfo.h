#pragma once
// CImageInfo: one picture file that a setup needs, with the temporary file that the build's conversion
// wrote for it and the number (kind) it was added with.

#include "platform/mfc/Archive.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CImageInfo : public CObject {
    DECLARE_SERIAL(CImageInfo)
public:
    CImageInfo() = default;
    ~CImageInfo() override = default;
    /// Source path, converted path, then the use code as a 32-bit integer.
    void Serialize(CArchive& ar) override;
    /// The converted path after its last separator; the whole path when it has none or ends in one.
    CString GetFileName() const;

    CString m_strSourcePath;
    CString m_strConvertedPath;
    int m_nUseCode = 0;  // 1 top banner, 2 side banner, 3 body, 4 filled body, 5 background window
};
