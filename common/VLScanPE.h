#pragma once
// Lists the libraries a Windows program or library needs: every module it imports, directly or through
// other modules, less those a negative list names, as full paths for the caller's list.
// The scanner shows nothing itself: what the user must be told (a negative list that cannot be read, a
// file that cannot be scanned) is collected as messages, each meant for a box with the warning icon.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <vector>

class CVLScanPE {
public:
    struct CMessage {
        CString strText;
        CString strCaption;
    };

    CVLScanPE() = default;
    virtual ~CVLScanPE() = default;

    /// Loads the negative list, empties the results and fills them with every module path found from
    /// the file, each once, in the order found (the file itself among them unless excluded).
    void ScanFile(const CString& strPath);
    /// Empties the excluded names and reads them: each entry of the section "TSY60NegativeList" whose
    /// value is "EXCLUDE" (any case) names a module file.
    void LoadNegativeList();
    /// Walks one file and appends each module found that is not excluded; FALSE (with a message) when
    /// the file cannot be walked.
    BOOL ScanImports(const CString& strPath, CStringList& list);
    /// FALSE when the negative list is not applied; else TRUE when the name after the path's last
    /// separator equals an excluded name without regard to case (a path without separator matches none).
    BOOL IsExcluded(const CString& strPath) const;

    /// The messages of the last scan, in the order they arose.
    const std::vector<CMessage>& GetMessages() const { return m_messages; }

    CStringList* m_pResults = nullptr;  // the caller's list
    CString m_strNegativeListPath;
    BOOL m_bApplyNegativeList = TRUE;
    CStringList m_ExcludedNames;

private:
    void Report(const CString& strText, const char* pszCaption);

    std::vector<CMessage> m_messages;
};
