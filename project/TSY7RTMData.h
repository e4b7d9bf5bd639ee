#pragma once
// One runtime module description: a small XML file (root "TSY70RTMODULE") in the runtime-modules folder
// naming a ready-made set of files and scripts that a project can take into its setup.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CTSY7RTMData : public CObject {
    DECLARE_SERIAL(CTSY7RTMData)
public:
    CTSY7RTMData() = default;

    /// FALSE when the file is missing, is not XML or has no "TSY70RTMODULE"; otherwise reads the five texts
    /// (a missing one keeps its value) and remembers the path.
    [[nodiscard]] BOOL LoadFromFile(const CString& strPath);
    void CopyFrom(const CTSY7RTMData& other);

    CString m_Path;  // the description file
    CString m_Name;
    CString m_Description;
    CString m_Size;  // kept as text
    CString m_Filename;
    CString m_InfoFile;
};
