#pragma once
// One font a setup carries: its face, the installed file it comes from and the data file it is stored as.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CFontManagerInfo : public CObject {
    DECLARE_SERIAL(CFontManagerInfo)
public:
    CFontManagerInfo() = default;
    CFontManagerInfo(const CString& strFace, const CString& strPath, const CString& strDataFile);

    /// Face, path, data-file name; no version word.
    void Serialize(CArchive& ar) override;

    CString m_Face;
    CString m_Path;  // native path of the installed font file
    CString m_DataFile;  // name of the file inside the setup
};
