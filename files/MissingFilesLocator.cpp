#include "files/MissingFilesLocator.h"

#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "project/SetupFileData.h"

#include <algorithm>

std::vector<CSetupFileData*> CMissingFilesLocator::FindMissingFiles(CDesignDoc& doc)
{
    doc.RefreshBuildConstants(nullptr, nullptr);
    std::vector<CSetupFileData*> missing;
    for (CObList* pList : {&doc.m_Parts.m_ArchiveFiles, &doc.m_Parts.m_ExternalFiles})
        for (auto* pEntry : ObjectsOf<CSetupFileData>(*pList)) {
            if (!pEntry->m_FldRef && !IsExistingFile(doc.m_BuildConstants.ExpandVariables(pEntry->m_FullName)))
                missing.push_back(pEntry);
        }
    return missing;
}

int CMissingFilesLocator::LocateInFolder(CDesignDoc& doc, std::vector<CSetupFileData*>& missing,
                                         const CString& strFolder)
{
    const CString strSource = TrimTrailingSeparators(strFolder) + "/";
    const auto nBefore = missing.size();
    std::erase_if(missing, [&](CSetupFileData* pEntry) {
        const CString strPath = JoinPath(strSource, pEntry->m_FileName);
        if (!IsExistingFile(strPath))
            return false;
        pEntry->m_Source = strSource;
        pEntry->m_FullName = strPath;
        if (!doc.RefreshFileEntryInfo(*pEntry))
            GetUserInterface().MessageBox(kRefreshFailedText, "Notice", MB_OK | MB_ICONWARNING);
        return true;
    });
    return static_cast<int>(nBefore - missing.size());
}
