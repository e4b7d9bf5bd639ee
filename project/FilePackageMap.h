#pragma once
// One file entry's package ids in the packages dialog's working copy (the entry is the document's).

#include "platform/mfc/Object.h"
#include "platform/mfc/StringList.h"

class CSetupFileData;

class CFilePackageMap : public CObject {
public:
    CFilePackageMap(CSetupFileData* pFile, const CStringList& packages);

    CSetupFileData* m_pFile;  // not owned
    CStringList m_Packages;
};
